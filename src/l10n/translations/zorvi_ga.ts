<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Inrochtaineacht</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Cuir leis</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Cuir frása leis</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Cárta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Fillteán</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Tarraing aird</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Gabh mo leithscéal!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Malartú clár (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Dath</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Lipéad</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Téacs labhartha</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Tá cnaipe sa chill seo cheana féin.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Roghnaigh siombail</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Glan an abairt</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Cur síos</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Fillteán</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Tábhachtach</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Rud</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Daoine</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Suíomh</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ceist</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sóisialta</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Gníomh</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Cruthaigh</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Scrios an focal deireanach</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Cáipéisíocht</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Saor in aisce go deo</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tacaigh linn anois</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Cuir an cnaipe in eagar</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mód eagarthóireachta</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Cuir isteach an UAP</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Scoir den mhód eagarthóireachta</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Próifíl easpórtáilte</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Easpórtáil próifíl</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Ón ngailearaí</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Taispeáin i gcló mór</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Baile</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Folaigh an cnaipe</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Coinníonn cnaipí folaithe a n-áit féin, mar sin ní bhogann aon rud.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Próifíl iompórtáilte</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Theip ar an iompórtáil</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Iompórtáil próifíl</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Clóscríobh do theachtaireacht…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Méarchlár</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Níl aon ghuth ag an ngléas seo don teanga seo. Is féidir leat ceann a shuiteáil i socruithe an chórais.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cuardaigh teanga</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Tá na roghchláir i mBéarla; tá na cártaí aistrithe.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Próifíl nua</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Easpórtáil clár (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Clár easpórtáilte</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Iompórtáil clár (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Clár iompórtáilte mar phróifíl nua</translation>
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
        <translation>1. Tapáil siombailí – labhraítear iad agus bailítear ag an mbarr iad.
2. Tapáil barra na habairte chun an abairt iomlán a rá.
3. Mód eagarthóireachta (deilbhín glais, UAP 6083): athraigh cnaipí, cuir grianghraif leis, bainistigh próifílí.
4. Oibríonn gach rud as líne – is roghnach é sioncronú néil.

Tá Zorvi AAC saor in aisce go deo.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Bímis ag caint!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Fáilte go Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Níorbh fhéidir é seo a oscailt.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Oscail fillteán</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Níl aon frásaí fós. Cuir leis abairtí a úsáideann tú go minic — labhraíonn tapáil amháin iad.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mo fhrásaí</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Cosnaíonn sé an mód eagarthóireachta ar athruithe de thimpiste</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Ainm na próifíle</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Próifílí</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Bain an tsiombail</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Bain triail eile as</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Sábháil</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Cuardaigh siombailí</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Socruithe</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Am coinneála tadhaill</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Leideanna fuaime</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (ná foghlaim ó mo chuid focal)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Teanga</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Airde</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Luas scanta</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scanadh le lasc</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Aibhsítear na rónna ceann i ndiaidh a chéile. Spás = an chéad cheann eile, Enter = roghnaigh. Feidhmíonn lasca seachtracha mar na heochracha seo.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Taispeáin lipéid faoi na siombailí</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Abair gach focal láithreach</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Luas cainte</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Guth</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Cód comhroinnte</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Taispeáin arís</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Abair an abairt</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sioncronú críochnaithe</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Ríomhphost</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Theip ar an sioncronú</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Pasfhocal</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Íoslódáil cóipeanna sábhála</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Uaslódáil an phróifíl seo</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Sínigh isteach</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Sínigh amach</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Cruthaigh cuntas</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Sínithe isteach mar %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sioncronú néil (roghnach)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Tóg grianghraf</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Cad ba mhaith leat a chur leis?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>UAP mícheart</translation>
    </message>
</context>
</TS>
