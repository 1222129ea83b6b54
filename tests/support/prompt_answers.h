#pragma once
// Answers the program's modal prompts from the test: waits until the prompt
// window shows, remembers its title and presses a key or clicks a button in it.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

class PromptAnswerer {
  public:
    // Every prompt that `window` shows while the answerer lives gets `key`.
    PromptAnswerer(QWidget* window, Qt::Key key) : window_(window) {
        answer_ = [this, key] { QTest::keyClick(window_, key); };
        start();
    }
    // ... or a click on its button `button_name` ("ja_knopf", "nein_knopf").
    PromptAnswerer(QWidget* window, const char* button_name) : window_(window) {
        answer_ = [this, button_name] {
            if (auto* button = window_->findChild<QAbstractButton*>(button_name))
                button->click();
        };
        start();
    }

    int count() const { return count_; }
    QString title() const { return title_; } // caption of the last prompt answered

  private:
    void start() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!window_->isVisible() || answering_)
                return;
            answering_ = true;
            title_ = window_->windowTitle();
            ++count_;
            answer_();
            answering_ = false;
        });
        timer_.start();
    }

    QWidget* window_;
    std::function<void()> answer_;
    QTimer timer_;
    QString title_;
    int count_ = 0;
    bool answering_ = false;
};
