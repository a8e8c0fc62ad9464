<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Dodaj zwrot</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Przyciągnij uwagę</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Przepraszam!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Wymiana tablic (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Wypowiadany tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>W tej komórce jest już przycisk.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Wybierz symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Wyczyść zdanie</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kategoria</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Ważne</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Rzecz</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Osoby</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Społeczne</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Czynność</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Usuń ostatnie słowo</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Zawsze za darmo</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>wesprzyj teraz</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Edytuj przycisk</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Tryb edycji</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Wpisz PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Zakończ tryb edycji</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil wyeksportowany</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksportuj profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Z galerii</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Pokaż w powiększeniu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ukryj przycisk</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Ukryte przyciski zachowują swoje miejsce, więc nic się nie przesuwa.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil zaimportowany</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importuj profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Wpisz wiadomość…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>To urządzenie nie ma głosu dla tego języka. Możesz go zainstalować w ustawieniach systemu.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Szukaj języka</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu są po angielsku; karty są przetłumaczone.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksportuj tablicę (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tablica wyeksportowana</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importuj tablicę (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tablica zaimportowana jako nowy profil</translation>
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
        <translation>1. Dotykaj symboli – są wypowiadane i zbierane na górze.
2. Dotknij paska zdania, aby wypowiedzieć całe zdanie.
3. Tryb edycji (ikona kłódki, PIN 6083): zmieniaj przyciski, dodawaj zdjęcia, zarządzaj profilami.
4. Wszystko działa offline – synchronizacja w chmurze jest opcjonalna.

Zorvi AAC jest zawsze za darmo.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Porozmawiajmy!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Witamy w Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Nie udało się tego otworzyć.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Nie ma jeszcze zwrotów. Dodaj zdania, których często używasz — jedno dotknięcie je wypowie.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje zwroty</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Chroni tryb edycji przed przypadkowymi zmianami</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Usuń symbol</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Szukaj symboli</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Czas przytrzymania</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Wskazówki dźwiękowe</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (nie ucz się z moich słów)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Wysokość głosu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Szybkość skanowania</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skanowanie przełącznikiem</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Wiersze są podświetlane po kolei. Spacja = dalej, Enter = wybierz. Zewnętrzne przełączniki działają jak te klawisze.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Pokazuj etykiety pod symbolami</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Wypowiadaj każde słowo od razu</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Tempo mowy</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kod udostępniania</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Pokaż ponownie</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Powiedz zdanie</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronizacja zakończona</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synchronizacja nie powiodła się</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Pobierz kopie</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Wyślij ten profil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Utwórz konto</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Zalogowano jako %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Synchronizacja w chmurze (opcjonalna)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Co chcesz dodać?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Nieprawidłowy PIN</translation>
    </message>
</context>
</TS>
