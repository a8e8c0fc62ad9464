<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gu" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>સુલભતા</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ઉમેરો</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>શબ્દસમૂહ ઉમેરો</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>કાર્ડ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ફોલ્ડર</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ધ્યાન ખેંચો</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>જરા સાંભળો!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>બોર્ડની આપ-લે (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>રંગ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>લેબલ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>બોલાતું લખાણ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>રદ કરો</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>આ ખાનામાં પહેલેથી જ એક બટન છે.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>પ્રતીક પસંદ કરો</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>વાક્ય ભૂંસો</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>વર્ણન</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ફોલ્ડર</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>મહત્ત્વનું</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>વસ્તુ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>લોકો</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>સ્થાન</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>પ્રશ્ન</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>સામાજિક</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ક્રિયા</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>બનાવો</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>કાઢી નાખો</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>છેલ્લો શબ્દ કાઢી નાખો</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>માર્ગદર્શિકા</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>હંમેશાં મફત</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>હમણાં જ સહયોગ આપો</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>બટન સંપાદિત કરો</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>સંપાદન મોડ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>પિન દાખલ કરો</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>સંપાદન મોડમાંથી બહાર નીકળો</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>પ્રોફાઇલ એક્સપોર્ટ થઈ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>પ્રોફાઇલ એક્સપોર્ટ કરો</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ગેલેરીમાંથી</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>મોટું બતાવો</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>હોમ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>બટન છુપાવો</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>છુપાવેલાં બટન પોતાની જગ્યા જાળવી રાખે છે, તેથી કંઈ ખસતું નથી.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>પ્રોફાઇલ ઇમ્પોર્ટ થઈ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ઇમ્પોર્ટ નિષ્ફળ ગયું</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>પ્રોફાઇલ ઇમ્પોર્ટ કરો</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>તમારો સંદેશ લખો…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>કીબોર્ડ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>આ ડિવાઇસમાં આ ભાષા માટે કોઈ અવાજ નથી. તમે સિસ્ટમ સેટિંગમાં એક અવાજ ઇન્સ્ટૉલ કરી શકો છો.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ભાષા શોધો</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>મેનૂ અંગ્રેજીમાં દેખાય છે; કાર્ડનો અનુવાદ થયેલો છે.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>નવી પ્રોફાઇલ</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>બોર્ડ એક્સપોર્ટ કરો (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>બોર્ડ એક્સપોર્ટ થયું</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>બોર્ડ ઇમ્પોર્ટ કરો (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>બોર્ડ નવી પ્રોફાઇલ તરીકે ઇમ્પોર્ટ થયું</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>બરાબર</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. પ્રતીકો પર ટૅપ કરો – તે બોલાય છે અને ઉપર ભેગાં થાય છે.
2. આખું વાક્ય બોલવા માટે વાક્ય પટ્ટી પર ટૅપ કરો.
3. સંપાદન મોડ (તાળાનું આઇકન, પિન 6083): બટન બદલો, ફોટા ઉમેરો, પ્રોફાઇલ સંભાળો.
4. બધું ઇન્ટરનેટ વિના ચાલે છે – ક્લાઉડ સિંક વૈકલ્પિક છે.

Zorvi AAC હંમેશાં મફત છે.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ચાલો, વાત કરીએ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC માં આપનું સ્વાગત છે</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>આ ખોલી શકાયું નહીં.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ફોલ્ડર ખોલો</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>હજી કોઈ શબ્દસમૂહ નથી. તમે વારંવાર વાપરો છો તે વાક્યો ઉમેરો — એક ટૅપથી તે બોલાશે.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>મારા શબ્દસમૂહો</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>સંપાદન મોડને ભૂલથી થતા ફેરફારોથી બચાવે છે</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>પ્રોફાઇલનું નામ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>પ્રોફાઇલ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>પ્રતીક દૂર કરો</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ફરી પ્રયાસ કરો</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>સાચવો</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>પ્રતીકો શોધો</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>સેટિંગ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>સ્પર્શ દબાવી રાખવાનો સમય</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>અવાજ સંકેતો</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>છૂપો મોડ (મારા શબ્દોમાંથી શીખવું નહીં)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ભાષા</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>અવાજની પિચ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>સ્કૅનિંગની ઝડપ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>સ્વિચ સ્કૅનિંગ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>હરોળો એક પછી એક હાઇલાઇટ થાય છે. સ્પેસ = આગળ, એન્ટર = પસંદ કરો. બાહ્ય સ્વિચ આ જ કી જેવું કામ કરે છે.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>પ્રતીકો નીચે લેબલ બતાવો</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>દરેક શબ્દ તરત બોલો</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>બોલવાની ઝડપ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>અવાજ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>શેર કોડ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ફરી બતાવો</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>વાક્ય બોલો</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>સિંક પૂર્ણ થયું</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ઇમેઇલ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>સિંક નિષ્ફળ ગયું</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>પાસવર્ડ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>સ્નૅપશૉટ ડાઉનલોડ કરો</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>આ પ્રોફાઇલ અપલોડ કરો</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>સાઇન ઇન કરો</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>સાઇન આઉટ કરો</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>એકાઉન્ટ બનાવો</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 તરીકે સાઇન ઇન કરેલું છે</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ક્લાઉડ સિંક (વૈકલ્પિક)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ફોટો લો</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>તમે શું ઉમેરવા માંગો છો?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>ખોટો પિન</translation>
    </message>
</context>
</TS>
