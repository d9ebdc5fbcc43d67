#pragma once
// The editing commands of a list window: save, save as, save as text, export,
// copy, delete, paste and copying cached files out. They run the core operations
// on the view's document and bring the view up to date afterwards.
#include <filesystem>
#include <optional>
#include <string>

#include "edit/edit_history.h"
#include "formats/row_formatter.h"
#include "list_edit_services.h"
#include "listwin/list_surface.h"
#include "listwin/list_view.h"
#include "shell/messages.h"
#include "shell/progress.h"
#include "shell/settings.h"

namespace kemx {

// AskBeforeReplace of the save-as dialog: closing a modified window does not ask.
enum class ReplaceQuestion { Ask, DontAsk };

class ListEditCommands {
 public:
  // `surface` is the window's: a deletion places the view by its height.
  ListEditCommands(ListView& view, const RowFormatter& formatter, const ListSurface& surface, Settings& settings,
                   ListEditServices& services, MessageSink& messages, ProgressPort& progress);

  // Commands 16 to 19, 27 to 30 and 34 to 37; any other does nothing. The result is
  // the title the window takes after a save (the file's path, shortened);
  // nothing when it keeps its own. The edited mark is the view's Modified().
  std::optional<std::string> Run(int command);
  // Command 17 with or without the replace question.
  std::optional<std::string> SaveAs(ReplaceQuestion question);

  // Whether command 36 (undo) or 37 (redo) has a step to take.
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }

 private:
  std::optional<std::string> Save();
  std::optional<std::string> SaveTo(const std::filesystem::path& target, const std::string& fileTitle);
  void SaveAsText();
  void Export();
  void Copy();
  void Delete();
  void DeleteCachedFiles();
  void Paste();
  void Undo();
  void Redo();
  // After an edit ran: its step goes into the history (nothing: it could not
  // be recorded); the edited mark follows.
  void Record(std::optional<EditStep> step);
  void ShowUndone(const UndoResult& result);
  EditOrder CurrentOrder() const;
  void CopyCachedFilesOut();
  void CopyCachedFileOut(uint32_t recordOffset);

  ListView& view_;
  const RowFormatter& formatter_;
  const ListSurface& surface_;
  Settings& settings_;
  ListEditServices& services_;
  MessageSink& messages_;
  ProgressPort& progress_;
  // A cache window keeps none: its deletes remove files on disk.
  EditHistory history_;
};

}  // namespace kemx
