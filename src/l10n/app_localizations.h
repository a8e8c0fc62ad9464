/*
 * Declares the UI message catalogue object and the free functions that choose a UI language.
 * AppLocalizations exposes each message as a read-only QML property whose getter calls text with
 * that property's key. All of the properties share the one languageChanged signal, so a switch
 * through setLanguage refreshes every bound text at once. The free functions map codes and locale
 * names onto the fixed list of UI languages. Depending on the function, a language outside that
 * list makes it throw, answer no, or fall back to English.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

// Held only through a unique_ptr, so a forward declaration suffices as long as the destructor is
// defined where the class is complete.
class QTranslator;

namespace zorvi {

// The message catalogue of one UI language. Every text the interface shows is read from it by
// key. The texts are compiled from translations/zorvi_<code>.ts (message id = key).
class AppLocalizations : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QString accessibility READ accessibility NOTIFY languageChanged)
    Q_PROPERTY(QString addNew READ addNew NOTIFY languageChanged)
    Q_PROPERTY(QString addPhrase READ addPhrase NOTIFY languageChanged)
    Q_PROPERTY(QString addTypeCard READ addTypeCard NOTIFY languageChanged)
    Q_PROPERTY(QString addTypeFolder READ addTypeFolder NOTIFY languageChanged)
    Q_PROPERTY(QString appTitle READ appTitle NOTIFY languageChanged)
    Q_PROPERTY(QString attentionButton READ attentionButton NOTIFY languageChanged)
    Q_PROPERTY(QString attentionText READ attentionText NOTIFY languageChanged)
    Q_PROPERTY(QString boardExchange READ boardExchange NOTIFY languageChanged)
    Q_PROPERTY(QString buttonColor READ buttonColor NOTIFY languageChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY languageChanged)
    Q_PROPERTY(QString buttonSpeakText READ buttonSpeakText NOTIFY languageChanged)
    Q_PROPERTY(QString cancel READ cancel NOTIFY languageChanged)
    Q_PROPERTY(QString cellOccupied READ cellOccupied NOTIFY languageChanged)
    Q_PROPERTY(QString chooseSymbol READ chooseSymbol NOTIFY languageChanged)
    Q_PROPERTY(QString clearSentence READ clearSentence NOTIFY languageChanged)
    Q_PROPERTY(QString colorDescriptor READ colorDescriptor NOTIFY languageChanged)
    Q_PROPERTY(QString colorFolder READ colorFolder NOTIFY languageChanged)
    Q_PROPERTY(QString colorNegation READ colorNegation NOTIFY languageChanged)
    Q_PROPERTY(QString colorNoun READ colorNoun NOTIFY languageChanged)
    Q_PROPERTY(QString colorPeople READ colorPeople NOTIFY languageChanged)
    Q_PROPERTY(QString colorPreposition READ colorPreposition NOTIFY languageChanged)
    Q_PROPERTY(QString colorQuestion READ colorQuestion NOTIFY languageChanged)
    Q_PROPERTY(QString colorSocial READ colorSocial NOTIFY languageChanged)
    Q_PROPERTY(QString colorVerb READ colorVerb NOTIFY languageChanged)
    Q_PROPERTY(QString create READ create NOTIFY languageChanged)
    Q_PROPERTY(QString delete READ delete_ NOTIFY languageChanged)
    Q_PROPERTY(QString deleteLastWord READ deleteLastWord NOTIFY languageChanged)
    Q_PROPERTY(QString documentation READ documentation NOTIFY languageChanged)
    Q_PROPERTY(QString donateFree READ donateFree NOTIFY languageChanged)
    Q_PROPERTY(QString donateSupport READ donateSupport NOTIFY languageChanged)
    Q_PROPERTY(QString editButton READ editButton NOTIFY languageChanged)
    Q_PROPERTY(QString editMode READ editMode NOTIFY languageChanged)
    Q_PROPERTY(QString enterPin READ enterPin NOTIFY languageChanged)
    Q_PROPERTY(QString exitEditMode READ exitEditMode NOTIFY languageChanged)
    Q_PROPERTY(QString exportDone READ exportDone NOTIFY languageChanged)
    Q_PROPERTY(QString exportProfile READ exportProfile NOTIFY languageChanged)
    Q_PROPERTY(QString fromGallery READ fromGallery NOTIFY languageChanged)
    Q_PROPERTY(QString fullscreenShow READ fullscreenShow NOTIFY languageChanged)
    Q_PROPERTY(QString goHome READ goHome NOTIFY languageChanged)
    Q_PROPERTY(QString hideButton READ hideButton NOTIFY languageChanged)
    Q_PROPERTY(QString hideHint READ hideHint NOTIFY languageChanged)
    Q_PROPERTY(QString importDone READ importDone NOTIFY languageChanged)
    Q_PROPERTY(QString importFailed READ importFailed NOTIFY languageChanged)
    Q_PROPERTY(QString importProfile READ importProfile NOTIFY languageChanged)
    Q_PROPERTY(QString keyboardHint READ keyboardHint NOTIFY languageChanged)
    Q_PROPERTY(QString keyboardTitle READ keyboardTitle NOTIFY languageChanged)
    Q_PROPERTY(QString languageNoVoice READ languageNoVoice NOTIFY languageChanged)
    Q_PROPERTY(QString languageSearchHint READ languageSearchHint NOTIFY languageChanged)
    Q_PROPERTY(QString languageUiNotTranslated READ languageUiNotTranslated NOTIFY languageChanged)
    Q_PROPERTY(QString newProfile READ newProfile NOTIFY languageChanged)
    Q_PROPERTY(QString obfExport READ obfExport NOTIFY languageChanged)
    Q_PROPERTY(QString obfExportDone READ obfExportDone NOTIFY languageChanged)
    Q_PROPERTY(QString obfImport READ obfImport NOTIFY languageChanged)
    Q_PROPERTY(QString obfImportDone READ obfImportDone NOTIFY languageChanged)
    Q_PROPERTY(QString ok READ ok NOTIFY languageChanged)
    Q_PROPERTY(QString onboardingBody READ onboardingBody NOTIFY languageChanged)
    Q_PROPERTY(QString onboardingStart READ onboardingStart NOTIFY languageChanged)
    Q_PROPERTY(QString onboardingTitle READ onboardingTitle NOTIFY languageChanged)
    Q_PROPERTY(QString openFailed READ openFailed NOTIFY languageChanged)
    Q_PROPERTY(QString openFolder READ openFolder NOTIFY languageChanged)
    Q_PROPERTY(QString phrasesEmpty READ phrasesEmpty NOTIFY languageChanged)
    Q_PROPERTY(QString phrasesTitle READ phrasesTitle NOTIFY languageChanged)
    Q_PROPERTY(QString pinHint READ pinHint NOTIFY languageChanged)
    Q_PROPERTY(QString profileName READ profileName NOTIFY languageChanged)
    Q_PROPERTY(QString profiles READ profiles NOTIFY languageChanged)
    Q_PROPERTY(QString removeSymbol READ removeSymbol NOTIFY languageChanged)
    Q_PROPERTY(QString retry READ retry NOTIFY languageChanged)
    Q_PROPERTY(QString save READ save NOTIFY languageChanged)
    Q_PROPERTY(QString searchSymbols READ searchSymbols NOTIFY languageChanged)
    Q_PROPERTY(QString settings READ settings NOTIFY languageChanged)
    Q_PROPERTY(QString settingsAcceptDelay READ settingsAcceptDelay NOTIFY languageChanged)
    Q_PROPERTY(QString settingsAuditoryCues READ settingsAuditoryCues NOTIFY languageChanged)
    Q_PROPERTY(QString settingsIncognito READ settingsIncognito NOTIFY languageChanged)
    Q_PROPERTY(QString settingsLanguage READ settingsLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString settingsPitch READ settingsPitch NOTIFY languageChanged)
    Q_PROPERTY(QString settingsScanInterval READ settingsScanInterval NOTIFY languageChanged)
    Q_PROPERTY(QString settingsScanning READ settingsScanning NOTIFY languageChanged)
    Q_PROPERTY(QString settingsScanningHint READ settingsScanningHint NOTIFY languageChanged)
    Q_PROPERTY(QString settingsShowLabels READ settingsShowLabels NOTIFY languageChanged)
    Q_PROPERTY(QString settingsSpeakEachWord READ settingsSpeakEachWord NOTIFY languageChanged)
    Q_PROPERTY(QString settingsSpeechRate READ settingsSpeechRate NOTIFY languageChanged)
    Q_PROPERTY(QString settingsVoice READ settingsVoice NOTIFY languageChanged)
    Q_PROPERTY(QString shareCode READ shareCode NOTIFY languageChanged)
    Q_PROPERTY(QString showButton READ showButton NOTIFY languageChanged)
    Q_PROPERTY(QString speakSentence READ speakSentence NOTIFY languageChanged)
    Q_PROPERTY(QString syncDone READ syncDone NOTIFY languageChanged)
    Q_PROPERTY(QString syncEmail READ syncEmail NOTIFY languageChanged)
    Q_PROPERTY(QString syncFailed READ syncFailed NOTIFY languageChanged)
    Q_PROPERTY(QString syncPassword READ syncPassword NOTIFY languageChanged)
    Q_PROPERTY(QString syncPull READ syncPull NOTIFY languageChanged)
    Q_PROPERTY(QString syncPush READ syncPush NOTIFY languageChanged)
    Q_PROPERTY(QString syncSignIn READ syncSignIn NOTIFY languageChanged)
    Q_PROPERTY(QString syncSignOut READ syncSignOut NOTIFY languageChanged)
    Q_PROPERTY(QString syncSignUp READ syncSignUp NOTIFY languageChanged)
    Q_PROPERTY(QString syncTitle READ syncTitle NOTIFY languageChanged)
    Q_PROPERTY(QString takePhoto READ takePhoto NOTIFY languageChanged)
    Q_PROPERTY(QString whatToAdd READ whatToAdd NOTIFY languageChanged)
    Q_PROPERTY(QString wrongPin READ wrongPin NOTIFY languageChanged)

public:
    // The catalogue for a supported UI language code (see lookupAppLocalizations).
    explicit AppLocalizations(const QString &languageCode, QObject *parent = nullptr);
    // Defaulted in the source file, where QTranslator is complete; an inline destructor would need
    // the full type in every file that includes this header.
    ~AppLocalizations() override;

    // The canonical code, e.g. "he" for an object built from "iw"; it never holds a code outside
    // uiLanguageCodes.
    QString languageCode() const { return m_languageCode; }
    // Switches to another supported language; views bound to the texts follow.
    void setLanguage(const QString &languageCode);
    // The text of a message key; empty for an unknown key.
    Q_INVOKABLE QString text(const QString &key) const;
    // Unlike the properties it has no NOTIFY, so a binding that calls it is not re-evaluated by
    // languageChanged.
    Q_INVOKABLE QString syncSignedInAs(const QString &email) const;

    // Every getter below follows one pattern: the literal is the message key and equals the
    // property name, and the result is empty when the catalogue lacks that key. Adding a text
    // takes a Q_PROPERTY with NOTIFY languageChanged, a getter here and a message with that id in
    // each .ts file. A misspelt literal yields an empty text, not an error.
    QString accessibility() const { return text(QStringLiteral("accessibility")); }
    QString addNew() const { return text(QStringLiteral("addNew")); }
    QString addPhrase() const { return text(QStringLiteral("addPhrase")); }
    QString addTypeCard() const { return text(QStringLiteral("addTypeCard")); }
    QString addTypeFolder() const { return text(QStringLiteral("addTypeFolder")); }
    QString appTitle() const { return text(QStringLiteral("appTitle")); }
    QString attentionButton() const { return text(QStringLiteral("attentionButton")); }
    QString attentionText() const { return text(QStringLiteral("attentionText")); }
    QString boardExchange() const { return text(QStringLiteral("boardExchange")); }
    QString buttonColor() const { return text(QStringLiteral("buttonColor")); }
    QString buttonLabel() const { return text(QStringLiteral("buttonLabel")); }
    QString buttonSpeakText() const { return text(QStringLiteral("buttonSpeakText")); }
    QString cancel() const { return text(QStringLiteral("cancel")); }
    QString cellOccupied() const { return text(QStringLiteral("cellOccupied")); }
    QString chooseSymbol() const { return text(QStringLiteral("chooseSymbol")); }
    QString clearSentence() const { return text(QStringLiteral("clearSentence")); }
    QString colorDescriptor() const { return text(QStringLiteral("colorDescriptor")); }
    QString colorFolder() const { return text(QStringLiteral("colorFolder")); }
    QString colorNegation() const { return text(QStringLiteral("colorNegation")); }
    QString colorNoun() const { return text(QStringLiteral("colorNoun")); }
    QString colorPeople() const { return text(QStringLiteral("colorPeople")); }
    QString colorPreposition() const { return text(QStringLiteral("colorPreposition")); }
    QString colorQuestion() const { return text(QStringLiteral("colorQuestion")); }
    QString colorSocial() const { return text(QStringLiteral("colorSocial")); }
    QString colorVerb() const { return text(QStringLiteral("colorVerb")); }
    QString create() const { return text(QStringLiteral("create")); }
    // delete is a C++ keyword, so the getter carries a trailing underscore while the property name
    // and the key stay "delete".
    QString delete_() const { return text(QStringLiteral("delete")); }
    QString deleteLastWord() const { return text(QStringLiteral("deleteLastWord")); }
    QString documentation() const { return text(QStringLiteral("documentation")); }
    QString donateFree() const { return text(QStringLiteral("donateFree")); }
    QString donateSupport() const { return text(QStringLiteral("donateSupport")); }
    QString editButton() const { return text(QStringLiteral("editButton")); }
    QString editMode() const { return text(QStringLiteral("editMode")); }
    QString enterPin() const { return text(QStringLiteral("enterPin")); }
    QString exitEditMode() const { return text(QStringLiteral("exitEditMode")); }
    QString exportDone() const { return text(QStringLiteral("exportDone")); }
    QString exportProfile() const { return text(QStringLiteral("exportProfile")); }
    QString fromGallery() const { return text(QStringLiteral("fromGallery")); }
    QString fullscreenShow() const { return text(QStringLiteral("fullscreenShow")); }
    QString goHome() const { return text(QStringLiteral("goHome")); }
    QString hideButton() const { return text(QStringLiteral("hideButton")); }
    QString hideHint() const { return text(QStringLiteral("hideHint")); }
    QString importDone() const { return text(QStringLiteral("importDone")); }
    QString importFailed() const { return text(QStringLiteral("importFailed")); }
    QString importProfile() const { return text(QStringLiteral("importProfile")); }
    QString keyboardHint() const { return text(QStringLiteral("keyboardHint")); }
    QString keyboardTitle() const { return text(QStringLiteral("keyboardTitle")); }
    QString languageNoVoice() const { return text(QStringLiteral("languageNoVoice")); }
    QString languageSearchHint() const { return text(QStringLiteral("languageSearchHint")); }
    QString languageUiNotTranslated() const { return text(QStringLiteral("languageUiNotTranslated")); }
    QString newProfile() const { return text(QStringLiteral("newProfile")); }
    QString obfExport() const { return text(QStringLiteral("obfExport")); }
    QString obfExportDone() const { return text(QStringLiteral("obfExportDone")); }
    QString obfImport() const { return text(QStringLiteral("obfImport")); }
    QString obfImportDone() const { return text(QStringLiteral("obfImportDone")); }
    QString ok() const { return text(QStringLiteral("ok")); }
    QString onboardingBody() const { return text(QStringLiteral("onboardingBody")); }
    QString onboardingStart() const { return text(QStringLiteral("onboardingStart")); }
    QString onboardingTitle() const { return text(QStringLiteral("onboardingTitle")); }
    QString openFailed() const { return text(QStringLiteral("openFailed")); }
    QString openFolder() const { return text(QStringLiteral("openFolder")); }
    QString phrasesEmpty() const { return text(QStringLiteral("phrasesEmpty")); }
    QString phrasesTitle() const { return text(QStringLiteral("phrasesTitle")); }
    QString pinHint() const { return text(QStringLiteral("pinHint")); }
    QString profileName() const { return text(QStringLiteral("profileName")); }
    QString profiles() const { return text(QStringLiteral("profiles")); }
    QString removeSymbol() const { return text(QStringLiteral("removeSymbol")); }
    QString retry() const { return text(QStringLiteral("retry")); }
    QString save() const { return text(QStringLiteral("save")); }
    QString searchSymbols() const { return text(QStringLiteral("searchSymbols")); }
    // "settings" is a key of its own; the keys that start with it are independent ids, not entries
    // nested under it.
    QString settings() const { return text(QStringLiteral("settings")); }
    QString settingsAcceptDelay() const { return text(QStringLiteral("settingsAcceptDelay")); }
    QString settingsAuditoryCues() const { return text(QStringLiteral("settingsAuditoryCues")); }
    QString settingsIncognito() const { return text(QStringLiteral("settingsIncognito")); }
    QString settingsLanguage() const { return text(QStringLiteral("settingsLanguage")); }
    QString settingsPitch() const { return text(QStringLiteral("settingsPitch")); }
    QString settingsScanInterval() const { return text(QStringLiteral("settingsScanInterval")); }
    QString settingsScanning() const { return text(QStringLiteral("settingsScanning")); }
    QString settingsScanningHint() const { return text(QStringLiteral("settingsScanningHint")); }
    QString settingsShowLabels() const { return text(QStringLiteral("settingsShowLabels")); }
    QString settingsSpeakEachWord() const { return text(QStringLiteral("settingsSpeakEachWord")); }
    QString settingsSpeechRate() const { return text(QStringLiteral("settingsSpeechRate")); }
    QString settingsVoice() const { return text(QStringLiteral("settingsVoice")); }
    QString shareCode() const { return text(QStringLiteral("shareCode")); }
    QString showButton() const { return text(QStringLiteral("showButton")); }
    QString speakSentence() const { return text(QStringLiteral("speakSentence")); }
    QString syncDone() const { return text(QStringLiteral("syncDone")); }
    QString syncEmail() const { return text(QStringLiteral("syncEmail")); }
    QString syncFailed() const { return text(QStringLiteral("syncFailed")); }
    QString syncPassword() const { return text(QStringLiteral("syncPassword")); }
    QString syncPull() const { return text(QStringLiteral("syncPull")); }
    QString syncPush() const { return text(QStringLiteral("syncPush")); }
    QString syncSignIn() const { return text(QStringLiteral("syncSignIn")); }
    QString syncSignOut() const { return text(QStringLiteral("syncSignOut")); }
    QString syncSignUp() const { return text(QStringLiteral("syncSignUp")); }
    QString syncTitle() const { return text(QStringLiteral("syncTitle")); }
    QString takePhoto() const { return text(QStringLiteral("takePhoto")); }
    QString whatToAdd() const { return text(QStringLiteral("whatToAdd")); }
    QString wrongPin() const { return text(QStringLiteral("wrongPin")); }

Q_SIGNALS:
    // Emitted by setLanguage only after a new catalogue is put in place. As the NOTIFY of every
    // property above, one emission makes every bound text re-read.
    void languageChanged();

private:
    // Written only by setLanguage, after the code has passed the uiLanguageCodes check.
    QString m_languageCode;
    // Queried directly by text rather than through the application's translators; text checks it
    // for null and then returns an empty string.
    std::unique_ptr<QTranslator> m_translator;
};

// The 100 UI language codes, in alphabetical order.
const QStringList &uiLanguageCodes();
// The canonical form of a language code: deprecated codes become current ones ("iw" -> "he").
QString canonicalLanguageCode(const QString &code);
// The catalogue for a locale name such as "de", "de_AT" or "iw-IL"; only the language counts.
// Throws std::invalid_argument for a language outside the 100.
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &localeName);
// Whether the interface is translated into this language.
bool hasUiTranslation(const QString &languageCode);
// The UI language in force for a language code: itself when translated, English otherwise.
QString uiLanguageFor(const QString &languageCode);

} // namespace zorvi
