<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Přístupnost</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Přidat frázi</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Upoutat pozornost</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Promiňte!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Výměna tabulek (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Popisek</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Vyslovovaný text</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>V této buňce už je tlačítko.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Vybrat symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Vymazat větu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kategorie</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Důležité</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Věc</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Lidé</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Společenské</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Činnost</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Smazat poslední slovo</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentace</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Navždy zdarma</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>podpořte nás</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Upravit tlačítko</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Režim úprav</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Zadejte PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ukončit režim úprav</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exportován</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportovat profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Z galerie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Zobrazit velkým písmem</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Skrýt tlačítko</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skrytá tlačítka si ponechávají své místo, takže se nic neposune.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importován</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import se nezdařil</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importovat profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Napište zprávu…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Toto zařízení nemá pro tento jazyk žádný hlas. Můžete ho nainstalovat v nastavení systému.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Hledat jazyk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Nabídky se zobrazují anglicky; karty jsou přeložené.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nový profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportovat tabulku (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabulka exportována</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importovat tabulku (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabulka importována jako nový profil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. Klepejte na symboly – vysloví se a shromáždí nahoře.
2. Klepnutím na řádek věty vyslovíte celou větu.
3. Režim úprav (ikona zámku, PIN 6083): měňte tlačítka, přidávejte fotky, spravujte profily.
4. Vše funguje offline – synchronizace s cloudem je volitelná.

Zorvi AAC je navždy zdarma.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Pojďme si povídat!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Vítejte v Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Nepodařilo se to otevřít.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Zatím žádné fráze. Přidejte věty, které často používáte — jedním klepnutím je vyslovíte.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje fráze</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Chrání režim úprav před nechtěnými změnami</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Název profilu</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Odebrat symbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Hledat symboly</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Doba podržení</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Zvukové nápovědy</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Anonymní režim (neučit se z mých slov)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Výška hlasu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Rychlost skenování</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skenování spínačem</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Řádky se zvýrazňují jeden po druhém. Mezerník = další, Enter = vybrat. Externí spínače fungují jako tyto klávesy.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Zobrazovat popisky pod symboly</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Vyslovit každé slovo hned</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Rychlost řeči</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kód pro sdílení</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Znovu zobrazit</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Vyslovit větu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronizace dokončena</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synchronizace se nezdařila</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Stáhnout zálohy</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Nahrát tento profil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Vytvořit účet</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Přihlášeno jako %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Synchronizace s cloudem (volitelná)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Vyfotit</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Co chcete přidat?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Nesprávný PIN</translation>
    </message>
</context>
</TS>
