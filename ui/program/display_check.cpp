#include "display_check.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Qt may report from a thread of its own while the application object is made.
std::mutex heldLock;

std::vector<HeldMessage>& held() {
    static std::vector<HeldMessage> messages;
    return messages;
}

// The context's texts as Qt gave them: a missing one stays missing.
const char* orNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

// The German line for a start that failed for want of a display, or an empty
// text when the platform Qt was told to use needs none (offscreen, eglfs, a
// misspelt name): such a failure is not the display's and stays Qt's own.
std::string missingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    struct Display {
        const char* variable;
        const char* platform;
    };
    std::vector<std::string> named;
    std::vector<std::string> unset;
    bool concerned = false;
    for (const Display display :
         {Display{"DISPLAY", "xcb"}, Display{"WAYLAND_DISPLAY", "wayland"}}) {
        // Without a choice the pick is Qt's, X11 or Wayland: either may be meant.
        if (!platform.isEmpty() && !platform.contains(display.platform)) {
            continue;
        }
        concerned = true;
        const QByteArray value = qgetenv(display.variable);
        if (value.isEmpty()) {
            unset.emplace_back(display.variable);
        } else {
            named.push_back("„" + value.toStdString() + "“");
        }
    }
    if (!concerned) {
        return {};
    }
    std::string line = "Quorvane braucht eine grafische Oberfläche (X11 oder Wayland), ";
    if (named.empty()) {
        line += unset.size() == 1 ? "aber " + unset[0] + " ist nicht gesetzt."
                                  : "aber keine Anzeige ist angegeben: weder " + unset[0] +
                                        " noch " + unset[1] + " ist gesetzt.";
    } else if (named.size() == 1) {
        line += "aber die Anzeige " + named[0] + " antwortet nicht.";
    } else {
        line += "aber weder die Anzeige " + named[0] + " noch " + named[1] + " antwortet.";
    }
    return line + "\n";
}

// The German line for a platform that Qt, told to use it, does not have,
// naming those it has; an empty text when Qt found the platform it was told.
// Qt names the one it did not find in a warning, and lists those it has in
// its fatal `text`.
std::string unknownPlatform(const QString& text) {
    static const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
    QString name;
    {
        const std::lock_guard lock(heldLock);
        for (const HeldMessage& message : held()) {
            if (message.text.startsWith(notFound)) {
                name = message.text.mid(notFound.size()).section(u'"', 0, 0);
            }
        }
    }
    if (name.isNull()) {
        return {};
    }
    std::string line = "Quorvane findet die Qt-Plattform „" + name.toStdString() + "“ nicht";
    static const QString available = QStringLiteral("Available platform plugins are: ");
    if (const qsizetype at = text.indexOf(available); at >= 0) {
        QStringList names = text.mid(at + available.size())
                                .section(u'.', 0, 0)
                                .split(QStringLiteral(", "), Qt::SkipEmptyParts);
        names.sort();
        line += "; vorhanden sind: " + names.join(QStringLiteral(", ")).toStdString();
    }
    return line + ".\n";
}

// How long a display may take to answer before the program gives up on it.
constexpr unsigned kAnswerSeconds = 5;

// What the alarm writes, made before it is set.
std::string& noAnswer() {
    static std::string line;
    return line;
}

// The display did not answer in time: the one thing left is to say so and
// end, with the calls a signal handler may make.
void giveUp(int /*signal*/) {
    const std::string& line = noAnswer();
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
    _exit(1);
}

}  // namespace

DisplayCheck::DisplayCheck() {
    previous_ = qInstallMessageHandler(&DisplayCheck::hold);
    // A display whose socket takes the connection and never answers would
    // hold the start for ever.
    noAnswer() = missingDisplay();
    if (!noAnswer().empty()) {
        std::signal(SIGALRM, &giveUp);
        alarm(kAnswerSeconds);
    }
}

DisplayCheck::~DisplayCheck() {
    passed();
}

void DisplayCheck::passed() {
    if (previous_ == nullptr) {
        return;
    }
    if (!noAnswer().empty()) {
        alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
    qInstallMessageHandler(previous_);
    handOn();
    previous_ = nullptr;
}

void DisplayCheck::hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        const std::lock_guard lock(heldLock);
        held().push_back(
            {type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // A fatal message while the application object is made is Qt giving up
    // on every platform it tried: one it does not have, or one that needs a
    // display that did not answer.
    std::string line = unknownPlatform(text);
    if (line.empty()) {
        line = missingDisplay();
    }
    if (line.empty()) {
        handOn();
        previous_(type, context, text);
        return;
    }
    std::fputs(line.c_str(), stderr);
    // Ends at once, without the abort that would follow this handler.
    std::_Exit(1);
}

void DisplayCheck::handOn() {
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : held()) {
        const QMessageLogContext context(orNull(message.file), message.line,
                                         orNull(message.function), orNull(message.category));
        previous_(message.type, context, message.text);
    }
    held().clear();
}
