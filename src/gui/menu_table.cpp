#include "menu_table.h"

#include <QCoreApplication>
#include <utility>

#include "command_numbers.h"

namespace kemx {
namespace {

using namespace command;

constexpr std::pair<int, std::string_view> kItemTexts[]{
    {kOpenCache, QT_TRANSLATE_NOOP("kemx::Menu", "キャッシュを開く(&A)...")},
    {kOpenCookies, QT_TRANSLATE_NOOP("kemx::Menu", "クッキーを開く(&K)...")},
    {kOpenGlobalHistory, QT_TRANSLATE_NOOP("kemx::Menu", "全体の履歴を開く(&G)...")},
    {kOpenVisitedLinks, QT_TRANSLATE_NOOP("kemx::Menu", "リンクの表示歴を開く(&V)...")},
    {kOpenProfile, QT_TRANSLATE_NOOP("kemx::Menu", "プロファイルを開く(&P)...")},
    {kOptions, QT_TRANSLATE_NOOP("kemx::Menu", "KEMXのオプション(&F)...\tAlt+P")},
    {kSave, QT_TRANSLATE_NOOP("kemx::Menu", "保存(&S)\tCtrl+S")},
    {kSaveAs, QT_TRANSLATE_NOOP("kemx::Menu", "名前を付けて保存(&V)...\tF11")},
    {kSaveAsText, QT_TRANSLATE_NOOP("kemx::Menu", "名前を付けてテキスト形式で保存(&T)...\tF12")},
    {kExport, QT_TRANSLATE_NOOP("kemx::Menu", "エクスポート(&E)...")},
    {kCopyCachedFiles, QT_TRANSLATE_NOOP("kemx::Menu", "名前を付けてコピー(&Y)...")},
    {kClose, QT_TRANSLATE_NOOP("kemx::Menu", "閉じる(&C)\tCtrl+F4")},
    {kExit, QT_TRANSLATE_NOOP("kemx::Menu", "KEMXの終了(&X)\tAlt+F4")},
    {kRecentCache, QT_TRANSLATE_NOOP("kemx::Menu", "1 キャッシュをMRU表示(&1)")},
    {kRecentCookies, QT_TRANSLATE_NOOP("kemx::Menu", "2 クッキーをMRU表示(&2)")},
    {kRecentGlobalHistory, QT_TRANSLATE_NOOP("kemx::Menu", "3 全体の履歴をMRU表示(&3)")},
    {kRecentVisitedLinks, QT_TRANSLATE_NOOP("kemx::Menu", "4 リンクの表示歴をMRU表示(&4)")},
    {kCopyTextMenu, QT_TRANSLATE_NOOP("kemx::Menu", "テキストをコピー(&C)\tCtrl+C")},
    {kDeleteFiles, QT_TRANSLATE_NOOP("kemx::Menu", "ファイルを削除(&D)\tShift+Del")},
    {kDelete, QT_TRANSLATE_NOOP("kemx::Menu", "削除(&D)\tDel")},
    {kSelectAll, QT_TRANSLATE_NOOP("kemx::Menu", "すべて選択(&A)\tCtrl+A")},
    {kDeselectAll, QT_TRANSLATE_NOOP("kemx::Menu", "選択を解除(&E)\tCtrl+D")},
    {kResort, QT_TRANSLATE_NOOP("kemx::Menu", "並べなおす(&U)\tCtrl+U")},
    {kPaste, QT_TRANSLATE_NOOP("kemx::Menu", "貼り付け(&P)\tCtrl+V")},
    {kUndo, QT_TRANSLATE_NOOP("kemx::Menu", "元に戻す(&Z)\tCtrl+Z")},
    {kRedo, QT_TRANSLATE_NOOP("kemx::Menu", "やり直し(&R)\tCtrl+Y")},
    {kFind, QT_TRANSLATE_NOOP("kemx::Menu", "検索と絞り込み(&F)...\tCtrl+F")},
    {kTileAbove, QT_TRANSLATE_NOOP("kemx::Menu", "上下に並べて表示(&H)\tF6")},
    {kTileSideBySide, QT_TRANSLATE_NOOP("kemx::Menu", "左右に並べて表示(&V)\tShift+F6")},
    {kCascade, QT_TRANSLATE_NOOP("kemx::Menu", "重ねて表示(&C)\tShift+F5")},
    {kArrangeIcons, QT_TRANSLATE_NOOP("kemx::Menu", "アイコン化(&I)")},
    {kCloseAll, QT_TRANSLATE_NOOP("kemx::Menu", "全ウィンドウを閉じる(&A)")},
    {kAutoTileAbove, QT_TRANSLATE_NOOP("kemx::Menu", "自動的に上下に並べて表示(&Z)")},
    {kAutoTileSideBySide, QT_TRANSLATE_NOOP("kemx::Menu", "自動的に左右に並べて表示(&T)")},
    {kQuickReference, QT_TRANSLATE_NOOP("kemx::Menu", "クイックリファレンス(&R)...\tF1")},
    {kAbout, QT_TRANSLATE_NOOP("kemx::Menu", "KEMXについて(&A)...")},
};

constexpr std::string_view kFile = QT_TRANSLATE_NOOP("kemx::Menu", "ファイル(&F)");
constexpr std::string_view kEdit = QT_TRANSLATE_NOOP("kemx::Menu", "編集(&E)");
constexpr std::string_view kWindow = QT_TRANSLATE_NOOP("kemx::Menu", "ウィンドウ(&W)");
constexpr std::string_view kHelp = QT_TRANSLATE_NOOP("kemx::Menu", "ヘルプ(&H)");

const std::vector<MenuPopup> kInitMenu{
    {kFile,
     {kOpenCache, kOpenCookies, kOpenGlobalHistory, kOpenVisitedLinks, kOpenProfile, kSeparator, kOptions, kSeparator,
      kRecentCache, kRecentCookies, kRecentGlobalHistory, kRecentVisitedLinks, kSeparator, kExit}},
    {kWindow, {kAutoTileAbove, kAutoTileSideBySide}},
    {kHelp, {kQuickReference, kAbout}},
};

const std::vector<MenuPopup> kCacheMenu{
    {kFile,
     {kDeleteFiles, kCopyCachedFiles, kExport, kSeparator, kOpenCache, kOpenCookies, kOpenGlobalHistory, kOpenVisitedLinks,
      kOpenProfile, kClose, kSeparator, kOptions, kSeparator, kRecentCache, kRecentCookies, kRecentGlobalHistory,
      kRecentVisitedLinks, kSeparator, kExit}},
    {kEdit, {kCopyTextMenu, kSelectAll, kDeselectAll, kSeparator, kFind, kSeparator, kSaveAsText, kSeparator, kResort}},
    {kWindow,
     {kCascade, kTileAbove, kTileSideBySide, kArrangeIcons, kSeparator, kAutoTileAbove, kAutoTileSideBySide,
      kSeparator, kCloseAll}},
    {kHelp, {kQuickReference, kAbout}},
};

const std::vector<MenuPopup> kMostMenu{
    {kFile,
     {kSave, kSaveAs, kSaveAsText, kExport, kSeparator, kOpenCache, kOpenCookies, kOpenGlobalHistory, kOpenVisitedLinks,
      kOpenProfile, kClose, kSeparator, kOptions, kSeparator, kRecentCache, kRecentCookies, kRecentGlobalHistory,
      kRecentVisitedLinks, kSeparator, kExit}},
    {kEdit,
     {kUndo, kRedo, kSeparator, kCopyTextMenu, kPaste, kDelete, kSelectAll, kDeselectAll, kSeparator, kFind, kSeparator,
      kResort}},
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

QString MenuText(std::string_view tableText) {
  // The table's texts are literals, so their ends are there.
  return QCoreApplication::translate("kemx::Menu", tableText.data());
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
      {QKeySequence(Qt::CTRL | Qt::Key_Z), kUndo},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), kRedo},
      {QKeySequence(Qt::CTRL | Qt::Key_F), kFind},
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
