/*
 * Lets a screen reader read, select and change the text of an EditField through Qt's accessibility
 * interfaces. Qt gets the object from the factory that install() registers, which has to happen
 * before a field is first asked about, since Qt keeps the interface it has made for an object. No
 * text is stored here: answers are taken from the field at each call. Questions about the piece
 * before, at or after an offset meet in piece(), and changes of the text meet in edit(), which may
 * refuse them.
 */
#include "edit_field_accessible.h"

#include <QFontInfo>
#include <QStringList>
#include <QValidator>

#include "edit_field.h"
#include "text_pieces.h"

namespace {

// Qt tries an object's own class name first and then those of its base classes, so a class derived
// from EditField arrives here under the base's name too. Null tells Qt to go on looking, which
// leaves other widgets with their usual interfaces.
QAccessibleInterface* create(const QString& className, QObject* object) {
    if (className == QLatin1String(EditField::staticMetaObject.className())) {
        return new EditFieldAccessible(static_cast<EditField*>(object));
    }
    return nullptr;
}

// Sentence, paragraph and whole-text boundaries count as a line as well.
quorvane::TextUnit unitOf(QAccessible::TextBoundaryType boundaryType) {
    switch (boundaryType) {
        case QAccessible::CharBoundary:
            return quorvane::TextUnit::character;
        case QAccessible::WordBoundary:
            return quorvane::TextUnit::word;
        default:
            return quorvane::TextUnit::line;
    }
}

// In the form of Qt's rich text interface, which the AT-SPI bridge turns
// into the names screen readers know.
QString rgb(const QColor& colour) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

}  // namespace

EditFieldAccessible::EditFieldAccessible(EditField* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

void EditFieldAccessible::install() {
    QAccessible::installFactory(create);
}

EditField* EditFieldAccessible::field() const {
    return static_cast<EditField*>(widget());
}

void* EditFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
        case QAccessible::TextInterface:
            // Each base interface lies at its own address within the object, and a void pointer
            // carries no type to correct that by, so the cast to the exact interface has to happen
            // here.
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
    }
}

QString EditFieldAccessible::text(QAccessible::Text type) const {
    // An empty field's value is left to the base class, like the other kinds of text.
    if (type == QAccessible::Value && !field()->text().isEmpty()) {
        return field()->text();
    }
    return QAccessibleWidget::text(type);
}

void EditFieldAccessible::setText(QAccessible::Text type, const QString& text) {
    if (type == QAccessible::Value) {
        // A new value replaces the whole text, and may be refused by edit() without a sign to the
        // caller.
        edit(text);
    } else {
        QAccessibleWidget::setText(type, text);
    }
}

QAccessible::State EditFieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !field()->isReadOnly();
    state.selectableText = true;
    return state;
}

void EditFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // With another index, or with nothing selected, the caller gets the empty range 0 to 0 set
    // above.
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

int EditFieldAccessible::selectionCount() const {
    return field()->hasSelectedText() ? 1 : 0;
}

void EditFieldAccessible::addSelection(int startOffset, int endOffset) {
    // There is one selection at most, so adding one means setting number 0.
    setSelection(0, startOffset, endOffset);
}

void EditFieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        field()->deselect();
    }
}

void EditFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // Readers give an end offset, the field wants a length: 2 to 5 becomes start 2, length 3.
        field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int EditFieldAccessible::cursorPosition() const {
    return field()->cursorPosition();
}

void EditFieldAccessible::setCursorPosition(int position) {
    field()->setCursorPosition(position);
}

QString EditFieldAccessible::text(int startOffset, int endOffset) const {
    // Without this check offsets 4 and 3 would give the length -1, which mid() takes as everything
    // up to the end.
    if (startOffset > endOffset) {
        return {};
    }
    return field()->text().mid(startOffset, endOffset - startOffset);
}

QString EditFieldAccessible::piece(Side side, int offset,
                                   QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                   int* endOffset) const {
    // A named copy, because the view below borrows its characters; a view of the temporary that
    // text() returns would dangle.
    const QString text = field()->text();
    // Qt's way to ask about the cursor and about the end of the text.
    if (offset == -2) {
        offset = cursorPosition();
    } else if (offset == -1) {
        // For "7EA" this is 3, the offset just past the last character.
        offset = static_cast<int>(text.size());
    }
    const QStringView view(text);
    const quorvane::TextPieces pieces(
        std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())));
    const quorvane::TextUnit unit = unitOf(boundaryType);
    const quorvane::TextPiece p = side == Side::before ? pieces.before(offset, unit)
                                  : side == Side::at   ? pieces.at(offset, unit)
                                                       : pieces.after(offset, unit);
    *startOffset = p.start;
    *endOffset = p.end;
    // Cut by the same offsets the caller receives, with the end exclusive: 1 to 3 of "7EA" is
    // "EA".
    return text.mid(p.start, p.end - p.start);
}

QString EditFieldAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    return piece(Side::before, offset, boundaryType, startOffset, endOffset);
}

QString EditFieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return piece(Side::after, offset, boundaryType, startOffset, endOffset);
}

QString EditFieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    return piece(Side::at, offset, boundaryType, startOffset, endOffset);
}

int EditFieldAccessible::characterCount() const {
    return static_cast<int>(field()->text().size());
}

QRect EditFieldAccessible::characterRect(int offset) const {
    const QRect inField = field()->characterRect(offset);
    // A null rectangle is passed on as it is: mapped, it would seem to name a place on the screen.
    if (inField.isNull()) {
        return {};
    }
    return {field()->mapToGlobal(inField.topLeft()), inField.size()};
}

int EditFieldAccessible::offsetAtPoint(const QPoint& point) const {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void EditFieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The field works out how far its text scrolls as it paints, from where
    // its cursor is then. Painted once with the cursor at the piece's end,
    // it shows that end; the cursor then goes back to the piece's start,
    // which the next painting keeps in view too.
    field()->setCursorPosition(endIndex);
    // repaint() paints before it returns; update() would only queue the painting, and the cursor
    // would have left endIndex by then.
    field()->repaint();
    field()->setCursorPosition(startIndex);
}

// The field draws all its text in one font and one pair of colours.
QString EditFieldAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // QFontInfo describes the font really in use, which may differ from the one the field asked
    // for.
    const QFontInfo font(field()->font());
    const QPalette& colours = field()->palette();
    const QStringList attributes = {
        QStringLiteral("font-family:") + font.family(),
        QStringLiteral("font-size:%1pt").arg(qRound(font.pointSizeF())),
        QStringLiteral("font-weight:%1").arg(font.bold() ? u"bold" : u"normal"),
        QStringLiteral("font-style:%1").arg(font.italic() ? u"italic" : u"normal"),
        QStringLiteral("color:") + rgb(colours.color(QPalette::Text)),
        QStringLiteral("background-color:") + rgb(colours.color(QPalette::Base)),
    };
    // join() sets semicolons only between the entries; the last one is closed here.
    return attributes.join(u';') + u';';
}

// Takes its own copy, since validate() may alter the string it is given; the altered form is then
// what the field gets.
void EditFieldAccessible::edit(QString text) {
    if (field()->isReadOnly()) {
        return;
    }
    if (const QValidator* validator = field()->validator()) {
        int position = 0;
        // An Intermediate text, one that further typing could complete, is turned down like an
        // Invalid one, and the field stays as it was.
        if (validator->validate(text, position) != QValidator::Acceptable) {
            return;
        }
    }
    field()->setText(text);
}

void EditFieldAccessible::deleteText(int startOffset, int endOffset) {
    // text() returns a copy, so the field itself changes only if edit() accepts the outcome.
    // Removing 1 to 3 from "7EA" proposes "7".
    edit(field()->text().remove(startOffset, endOffset - startOffset));
}

void EditFieldAccessible::insertText(int offset, const QString& text) {
    // The validator judges the whole resulting text, not the inserted part alone.
    edit(field()->text().insert(offset, text));
}

void EditFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Done as one change, so the validator never sees the text with the old part gone and the new
    // one not yet in.
    edit(field()->text().replace(startOffset, endOffset - startOffset, text));
}
