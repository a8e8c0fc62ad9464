<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Prístupnosť</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Pridať frázu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Upútať pozornosť</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Prepáčte!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Výmena tabuliek (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Popisok</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Vyslovovaný text</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>V tejto bunke už je tlačidlo.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Vybrať symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Vymazať vetu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kategória</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Dôležité</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Vec</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ľudia</translation>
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
        <translation>Spoločenské</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Činnosť</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Vymazať posledné slovo</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentácia</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Navždy zadarmo</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>podporte nás</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Upraviť tlačidlo</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Režim úprav</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Zadajte PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ukončiť režim úprav</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil bol exportovaný</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportovať profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Z galérie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Zobraziť veľkým písmom</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Skryť tlačidlo</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skryté tlačidlá si ponechajú svoje miesto, takže sa nič neposunie.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil bol importovaný</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import zlyhal</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importovať profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Napíšte správu…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klávesnica</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Toto zariadenie nemá pre tento jazyk žiadny hlas. Môžete ho nainštalovať v nastaveniach systému.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Hľadať jazyk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Ponuky sa zobrazujú po anglicky; karty sú preložené.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nový profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportovať tabuľku (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabuľka bola exportovaná</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importovať tabuľku (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabuľka bola importovaná ako nový profil</translation>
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
        <translation>1. Ťukajte na symboly – vyslovia sa a zhromaždia hore.
2. Ťuknutím na riadok vety vyslovíte celú vetu.
3. Režim úprav (ikona zámky, PIN 6083): meňte tlačidlá, pridávajte fotky, spravujte profily.
4. Všetko funguje offline – synchronizácia s cloudom je voliteľná.

Zorvi AAC je navždy zadarmo.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Poďme sa rozprávať!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Vitajte v Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Nepodarilo sa to otvoriť.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Zatiaľ žiadne frázy. Pridajte vety, ktoré často používate — jedným ťuknutím ich vyslovíte.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje frázy</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Chráni režim úprav pred nechcenými zmenami</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Názov profilu</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Odstrániť symbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Hľadať symboly</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Čas podržania</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Zvukové nápovedy</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (neučiť sa z mojich slov)</translation>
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
        <translation>Rýchlosť skenovania</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skenovanie spínačom</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Riadky sa zvýrazňujú jeden po druhom. Medzerník = ďalej, Enter = vybrať. Externé spínače fungujú ako tieto klávesy.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Zobrazovať popisky pod symbolmi</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Vysloviť každé slovo hneď</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Rýchlosť reči</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kód na zdieľanie</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Znova zobraziť</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Vysloviť vetu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronizácia dokončená</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synchronizácia zlyhala</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Stiahnuť zálohy</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Nahrať tento profil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Vytvoriť účet</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Prihlásený účet: %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Synchronizácia s cloudom (voliteľná)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Odfotiť</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Čo chcete pridať?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Nesprávny PIN</translation>
    </message>
</context>
</TS>
