#pragma once
// The column titles as the header shows them. The tables keep the code page
// 932 titles that texts and files carry; only the screen translates them.
#include <QString>
#include <string_view>

#include "cell_text_decoder.h"

namespace kemx {

// `title` (code page 932) in the language of the interface; untranslated,
// as `titleDecoder` decodes it for the display font.
QString ColumnTitleOnScreen(std::string_view title, const CellTextDecoder& titleDecoder);

}  // namespace kemx
