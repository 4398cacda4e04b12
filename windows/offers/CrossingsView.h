// The crossings in words, one sentence a line, under the figures. Painted
// like a label, reached by Tab and copied with the copy key or its menu;
// its height follows the number of sentences only, so a changed payment
// number repaints these lines and does not lay out the window again while
// the user types.
#pragma once

#include <QStringList>
#include <QWidget>

namespace norvale::offerswindow {

class CrossingsView : public QWidget {
    Q_OBJECT
public:
    explicit CrossingsView(QWidget *parent = nullptr);

    void setSentences(const QStringList &sentences);
    const QStringList &sentences() const { return m_sentences; }
    // The sentences as the clipboard gets them, one a line.
    QString text() const { return m_sentences.join(u'\n'); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Lines the view is high at most; with more sentences the last line
    // says how many more there are and that the copy holds them all.
    static constexpr int mostLines = 6;
    // The lines as painted.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void copy() const;
    void fitHeight();

    QStringList m_sentences;
    int m_lines = 0;
};

} // namespace norvale::offerswindow
