#include "menu_table.h"

#include <utility>

#include "command_numbers.h"

namespace kemx {
namespace {

using namespace command;

constexpr std::pair<int, std::string_view> kItemTexts[]{
    {kOpenCache, "キャッシュを開く(&A)..."},
    {kOpenCookies, "クッキーを開く(&K)..."},
    {kOpenGlobalHistory, "全体の履歴を開く(&G)..."},
    {kOpenVisitedLinks, "リンクの表示歴を開く(&V)..."},
    {kOptions, "KEMXのオプション(&F)...\tAlt+P"},
    {kSave, "保存(&S)\tCtrl+S"},
    {kSaveAs, "名前を付けて保存(&V)...\tF11"},
    {kSaveAsText, "名前を付けてテキスト形式で保存(&T)...\tF12"},
    {kExport, "エクスポート(&E)..."},
    {kCopyCachedFiles, "名前を付けてコピー(&Y)..."},
    {kClose, "閉じる(&C)\tCtrl+F4"},
    {kExit, "KEMXの終了(&X)\tAlt+F4"},
    {kRecentCache, "1 キャッシュをMRU表示(&1)"},
    {kRecentCookies, "2 クッキーをMRU表示(&2)"},
    {kRecentGlobalHistory, "3 全体の履歴をMRU表示(&3)"},
    {kRecentVisitedLinks, "4 リンクの表示歴をMRU表示(&4)"},
    {kCopyTextMenu, "テキストをコピー(&C)\tCtrl+C"},
    {kDeleteFiles, "ファイルを削除(&D)\tShift+Del"},
    {kDelete, "削除(&D)\tDel"},
    {kSelectAll, "すべて選択(&A)\tCtrl+A"},
    {kDeselectAll, "選択を解除(&E)\tCtrl+D"},
    {kResort, "並べなおす(&U)\tCtrl+U"},
    {kPaste, "貼り付け(&P)\tCtrl+V"},
    {kTileAbove, "上下に並べて表示(&H)\tF6"},
    {kTileSideBySide, "左右に並べて表示(&V)\tShift+F6"},
    {kCascade, "重ねて表示(&C)\tShift+F5"},
    {kArrangeIcons, "アイコン化(&I)"},
    {kCloseAll, "全ウィンドウを閉じる(&A)"},
    {kAutoTileAbove, "自動的に上下に並べて表示(&Z)"},
    {kAutoTileSideBySide, "自動的に左右に並べて表示(&T)"},
    {kQuickReference, "クイックリファレンス(&R)...\tF1"},
    {kAbout, "KEMXについて(&A)..."},
};

constexpr std::string_view kFile = "ファイル(&F)";
constexpr std::string_view kEdit = "編集(&E)";
constexpr std::string_view kWindow = "ウィンドウ(&W)";
constexpr std::string_view kHelp = "ヘルプ(&H)";

const std::vector<MenuPopup> kInitMenu{
    {kFile,
     {kOpenCache, kOpenCookies, kOpenGlobalHistory, kOpenVisitedLinks, kSeparator, kOptions, kSeparator,
      kRecentCache, kRecentCookies, kRecentGlobalHistory, kRecentVisitedLinks, kSeparator, kExit}},
    {kWindow, {kAutoTileAbove, kAutoTileSideBySide}},
    {kHelp, {kQuickReference, kAbout}},
};

const std::vector<MenuPopup> kCacheMenu{
    {kFile,
     {kDeleteFiles, kCopyCachedFiles, kExport, kSeparator, kOpenCache, kOpenCookies, kOpenGlobalHistory, kOpenVisitedLinks,
      kClose, kSeparator, kOptions, kSeparator, kRecentCache, kRecentCookies, kRecentGlobalHistory,
      kRecentVisitedLinks, kSeparator, kExit}},
    {kEdit, {kCopyTextMenu, kSelectAll, kDeselectAll, kSeparator, kSaveAsText, kSeparator, kResort}},
    {kWindow,
     {kCascade, kTileAbove, kTileSideBySide, kArrangeIcons, kSeparator, kAutoTileAbove, kAutoTileSideBySide,
      kSeparator, kCloseAll}},
    {kHelp, {kQuickReference, kAbout}},
};

const std::vector<MenuPopup> kMostMenu{
    {kFile,
     {kSave, kSaveAs, kSaveAsText, kExport, kSeparator, kOpenCache, kOpenCookies, kOpenGlobalHistory, kOpenVisitedLinks,
      kClose, kSeparator, kOptions, kSeparator, kRecentCache, kRecentCookies, kRecentGlobalHistory,
      kRecentVisitedLinks, kSeparator, kExit}},
    {kEdit, {kCopyTextMenu, kPaste, kDelete, kSelectAll, kDeselectAll, kSeparator, kResort}},
    {kWindow,
     {kCascade, kTileAbove, kTileSideBySide, kArrangeIcons, kSeparator, kAutoTileAbove, kAutoTileSideBySide,
      kSeparator, kCloseAll}},
    {kHelp, {kQuickReference, kAbout}},
};

}  // namespace

const std::vector<MenuPopup>& MenuTable(MenuKind kind) {
  switch (kind) {
    case MenuKind::Init: return kInitMenu;
    case MenuKind::Cache: return kCacheMenu;
    case MenuKind::Most: return kMostMenu;
  }
  return kInitMenu;
}

std::string_view MenuItemText(int command) {
  for (const auto& [number, text] : kItemTexts)
    if (number == command) return text;
  return {};
}

int WindowPopupPosition(MenuKind kind) { return kind == MenuKind::Init ? 0 : 2; }

const std::vector<Accelerator>& AcceleratorTable() {
  static const std::vector<Accelerator> table{
      {QKeySequence(Qt::SHIFT | Qt::Key_F5), kCascade},
      {QKeySequence(Qt::Key_F6), kTileAbove},
      {QKeySequence(Qt::SHIFT | Qt::Key_F6), kTileSideBySide},
      {QKeySequence(Qt::Key_F7), kMaximizeOrRestore},
      {QKeySequence(Qt::CTRL | Qt::Key_C), kCopyTextKey},
      {QKeySequence(Qt::CTRL | Qt::Key_A), kSelectAll},
      {QKeySequence(Qt::CTRL | Qt::Key_D), kDeselectAll},
      {QKeySequence(Qt::CTRL | Qt::Key_U), kResort},
      {QKeySequence(Qt::CTRL | Qt::Key_V), kPaste},
      {QKeySequence(Qt::Key_Delete), kDelete},
      {QKeySequence(Qt::SHIFT | Qt::Key_Delete), kDeleteFiles},
      {QKeySequence(Qt::Key_F1), kQuickReference},
      {QKeySequence(Qt::CTRL | Qt::Key_S), kSave},
      {QKeySequence(Qt::Key_F11), kSaveAs},
      {QKeySequence(Qt::Key_F12), kSaveAsText},
      {QKeySequence(Qt::ALT | Qt::Key_P), kOptions},
      {QKeySequence(Qt::ALT | Qt::Key_P), kOptions},
      {QKeySequence(Qt::CTRL | Qt::Key_1), kPreviousWindow},
      {QKeySequence(Qt::CTRL | Qt::Key_2), kNextWindow},
      {QKeySequence(Qt::Key_1), kPreviousWindow},
      {QKeySequence(Qt::Key_2), kNextWindow},
  };
  return table;
}

const std::vector<Accelerator>& SystemKeyTable() {
  static const std::vector<Accelerator> table{
      {QKeySequence(Qt::CTRL | Qt::Key_F4), kClose},
      {QKeySequence(Qt::ALT | Qt::Key_F4), kExit},
  };
  return table;
}

}  // namespace kemx
