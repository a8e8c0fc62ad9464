#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace zorvi {

// One file handed to the share facility, held in memory.
struct SharedFile {
    QByteArray bytes;
    QString mimeType;
    QString fileName; // suggested name, without a folder
};

// The platform's share facility: takes one in-memory file and completes when the user is done
// with it. What the user chose is not reported; a failure to deliver the file is an exception.
class ShareFacility {
public:
    virtual ~ShareFacility() = default;
    virtual QCoro::Task<void> share(SharedFile file) = 0;
};

// The desktop form: a save dialog proposes the suggested name in the documents folder; the file
// is written to the chosen path through a temporary file that replaces it only when complete
// (never half-written there). Cancelling the dialog
// writes nothing and is not a failure; a file that cannot be written is.
class SaveDialogShare : public ShareFacility {
public:
    // Shows the save dialog with a proposed path; gives the chosen path, or nothing on cancel.
    using AskPath = std::function<QCoro::Task<std::optional<QString>>(QString proposedPath, QString mimeType)>;

    SaveDialogShare(QString documentsFolder, AskPath askPath);
    QCoro::Task<void> share(SharedFile file) override;

private:
    QString m_documentsFolder;
    AskPath m_askPath;
};

// One question to the view's save dialog: where to save a file, proposed in a folder under a
// name. The view answers once with choose, cancel or fail; a request that goes away unanswered
// counts as failed.
class SaveFileRequest : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the share facility")
    Q_PROPERTY(QUrl folder READ folder CONSTANT)
    Q_PROPERTY(QUrl proposedFile READ proposedFile CONSTANT)
    Q_PROPERTY(QString mimeType READ mimeType CONSTANT)
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    SaveFileRequest(QString proposedPath, QString mimeType, QObject *parent = nullptr);
    ~SaveFileRequest() override;

    QUrl folder() const;
    QUrl proposedFile() const;
    QString mimeType() const { return m_mimeType; }
    // One filter for the proposed name's extension ("JSON (*.json)"), then all files.
    QStringList nameFilters() const;

    Q_INVOKABLE void choose(const QUrl &file);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void fail(const QString &reason);

    // Asks through `post(request)` and waits for the answer: the chosen path, nothing when
    // cancelled; a failure is an exception.
    static QCoro::Task<std::optional<QString>> ask(QString proposedPath, QString mimeType, QObject *parent,
                                                   std::function<void(SaveFileRequest *)> post);

Q_SIGNALS:
    // path: the chosen local path, "" when cancelled or failed; error: "" unless failed.
    void answered(const QString &path, const QString &error);

private:
    void answer(const QString &path, const QString &error);

    QString m_proposedPath;
    QString m_mimeType;
    bool m_answered = false;
};

} // namespace zorvi
