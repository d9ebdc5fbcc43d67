#pragma once
// Command numbers of the menus and the accelerator table.
namespace kemx::command {

inline constexpr int kOpenCache = 10;
inline constexpr int kOpenCookies = 11;
inline constexpr int kOpenGlobalHistory = 12;
inline constexpr int kOpenVisitedLinks = 14;
inline constexpr int kOptions = 15;
inline constexpr int kSave = 16;
inline constexpr int kSaveAs = 17;
inline constexpr int kSaveAsText = 18;
inline constexpr int kCopyCachedFiles = 19;
inline constexpr int kClose = 20;
inline constexpr int kExit = 21;
inline constexpr int kRecentCache = 22;
inline constexpr int kRecentCookies = 23;
inline constexpr int kRecentGlobalHistory = 24;
inline constexpr int kRecentVisitedLinks = 25;
inline constexpr int kOpenProfile = 26;
inline constexpr int kCopyTextMenu = 27;
inline constexpr int kCopyTextKey = 28;
inline constexpr int kDeleteFiles = 29;
inline constexpr int kDelete = 30;
inline constexpr int kSelectAll = 31;
inline constexpr int kDeselectAll = 32;
inline constexpr int kResort = 33;
inline constexpr int kPaste = 34;
inline constexpr int kExport = 35;
inline constexpr int kUndo = 36;
inline constexpr int kRedo = 37;
inline constexpr int kFind = 38;
inline constexpr int kNextWindow = 40;
inline constexpr int kPreviousWindow = 41;
inline constexpr int kTileAbove = 51;
inline constexpr int kTileSideBySide = 52;
inline constexpr int kCascade = 53;
inline constexpr int kArrangeIcons = 54;
inline constexpr int kCloseAll = 55;
inline constexpr int kAutoTileAbove = 56;
inline constexpr int kAutoTileSideBySide = 57;
inline constexpr int kMaximizeOrRestore = 58;
inline constexpr int kQuickReference = 60;
inline constexpr int kAbout = 61;
// The entries of the window list in the ウィンドウ menu are numbered from here.
inline constexpr int kFirstWindowEntry = 100;

}  // namespace kemx::command
