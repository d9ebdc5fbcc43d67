/*
 * Checks what closing a list window does with unsaved edits, decided from the autosave setting,
 * the kind of document and the window title, where a trailing '*' marks an edited list. It also
 * checks the text by which a view names its document.
 */
#include <gtest/gtest.h>

#include "listwin/close_decision.h"
#include "support/list_view_rig.h"

namespace kemx::test {
namespace {

TEST(ListCloseDecisionTest, EditAutosaveKindAndTitle) {
  struct Case {
    const char* name;
    int editAutosave;
    DocKind kind;
    const char* title;
    CloseAction action;
  };
  // Autosave 0 does nothing, 1 saves through the dialog, and 2 or 3 save without it. Edited
  // cookies with a .txt title, in upper or lower case, get the dialog even at 3.
  const Case cases[] = {
      {"autosave off", 0, DocKind::VL, "VLINK4.DAT*", CloseAction::Nothing},
      {"not edited", 3, DocKind::VL, "VLINK4.DAT", CloseAction::Nothing},
      {"cache windows never save", 3, DocKind::Ca, "DCACHE4.URL*", CloseAction::Nothing},
      {"with the dialog", 1, DocKind::GH, "GLOBAL.DAT*", CloseAction::SaveAs},
      {"without the dialog", 3, DocKind::Co, "COOKIES4.DAT*", CloseAction::Save},
      {"bit 1 alone still saves", 2, DocKind::VL, "VLINK4.DAT*", CloseAction::Save},
      {"cookies imported from text", 3, DocKind::Co, "cookies.TxT*", CloseAction::SaveAs},
      {"a .txt title of another kind", 3, DocKind::VL, "links.txt*", CloseAction::Save},
      {"a long title", 3, DocKind::VL, "c:\\a very long folder name\\and more folders\\VLINK4.DAT*",
       CloseAction::Save},
  };
  for (const Case& c : cases) EXPECT_EQ(DecideClose(c.editAutosave, c.kind, c.title), c.action) << c.name;

  RigOptions options;
  options.settings.editAutosave = 3;
  // The same rule through a view, which supplies the setting and the kind itself; only the title
  // is passed in.
  ListViewRig rig(DocKind::Co, 1, options);
  EXPECT_EQ(rig.view->CloseDecision("cookies.txt*"), CloseAction::SaveAs);
}

TEST(ListCloseDecisionTest, DocSpecIsTheTagAndThePath) {
  struct Case {
    DocKind kind;
    const char* spec;
  };
  // The tag keeps its mixed case for Co and Ca, and no space follows the comma.
  for (const Case& c : {Case{DocKind::VL, "VL,/p/x"}, Case{DocKind::GH, "GH,/p/x"}, Case{DocKind::Co, "Co,/p/x"},
                        Case{DocKind::Ca, "Ca,/p/x"}}) {
    RigOptions options;
    options.filePath = "/p/x";
    ListViewRig rig(c.kind, 1, options);
    EXPECT_EQ(rig.view->DocSpec(), c.spec);
  }
}

}  // namespace
}  // namespace kemx::test
