#pragma once
// QuestionPort on the screen: question boxes titled "KEMX".
#include <QPointer>
#include <QWidget>

#include "question_port.h"

namespace kemx {

class MessageBoxQuestions final : public QuestionPort {
 public:
  explicit MessageBoxQuestions(QWidget* owner = nullptr) : owner_(owner) {}
  CloseAnswer AskSaveBeforeClosing(const std::string& windowTitle) override;
  bool ConfirmDeleteFiles(size_t fileCount) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace kemx
