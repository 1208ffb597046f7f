#pragma once

// What screen readers and braille displays are told, this folder: the text
// fields' accessible interface (EditFieldAccessible) with the pieces of text
// a reader asks for (TextPieces), and each new result (ResultAnnouncer, and
// before Qt 6.8 the notification ResultNotice that stands in for an
// announcement).

#include <QAccessibleWidget>

class EditField;

// What a screen reader learns of an EditField and does with it. Qt's own
// interface for a line edit reports every attribute run as empty, so a reader
// that speaks by runs drops the end of a number, and it never answers a
// request for the word at the end of the text. This one reports the field's
// font and colours as one run over the whole text and cuts the text into
// characters, words and lines itself. Everything else is answered as Qt
// answers it for a line edit.
class EditFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
  public:
    explicit EditFieldAccessible(EditField* field);

    // Makes Qt ask this class for the interface of every EditField; before
    // the first field is asked about.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

  private:
    EditField* field() const;
    // A change asked for by a reader, taken as the user's own typing would
    // be: not in a read-only field, and through the field's validator.
    void edit(QString text);
    enum class Side { before, at, after };
    QString piece(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                  int* startOffset, int* endOffset) const;
};
