<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>נגישות</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>הוספת משפט</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>כרטיס</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>משיכת תשומת לב</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>סליחה!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>החלפת לוחות (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>תווית</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>טקסט להקראה</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>בתא הזה כבר יש כפתור.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>בחירת סמל</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ניקוי המשפט</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>חשוב</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>דבר</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>אנשים</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>מיקום</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>שאלה</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>חברתי</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>פעולה</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>יצירה</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>מחיקת המילה האחרונה</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>מדריך</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>חינם לתמיד</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>תמכו עכשיו</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>עריכת כפתור</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>מצב עריכה</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>הזנת קוד PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>יציאה ממצב עריכה</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>הפרופיל יוצא</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ייצוא פרופיל</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>מהגלריה</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>הצגה בגדול</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>בית</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>הסתרת כפתור</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>כפתורים מוסתרים שומרים על מקומם, כך ששום דבר לא זז.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>הפרופיל יובא</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>הייבוא נכשל</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ייבוא פרופיל</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>כתבו את ההודעה שלכם…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>מקלדת</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>אין במכשיר הזה קול לשפה הזאת. אפשר להתקין קול בהגדרות המערכת.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>חיפוש שפה</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>התפריטים מוצגים באנגלית; הכרטיסים מתורגמים.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>פרופיל חדש</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ייצוא לוח (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>הלוח יוצא</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ייבוא לוח (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>הלוח יובא כפרופיל חדש</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. הקישו על סמלים – הם מוקראים ונאספים למעלה.
2. הקישו על שורת המשפט כדי להקריא את כל המשפט.
3. מצב עריכה (סמל המנעול, קוד PIN 6083): שינוי כפתורים, הוספת תמונות, ניהול פרופילים.
4. הכול עובד בלי אינטרנט – הסנכרון לענן הוא אופציונלי.

Zorvi AAC חינמי לתמיד.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>בואו נדבר!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>ברוכים הבאים ל-Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>לא ניתן היה לפתוח את זה.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>פתיחת תיקייה</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>אין עדיין משפטים. הוסיפו משפטים שאתם משתמשים בהם הרבה — הקשה אחת מקריאה אותם.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>המשפטים שלי</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>מגן על מצב העריכה מפני שינויים בטעות</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>שם הפרופיל</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>פרופילים</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>הסרת הסמל</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>נסו שוב</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>חיפוש סמלים</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>זמן החזקת מגע</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>רמזים קוליים</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>מצב פרטי (לא ללמוד מהמילים שלי)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>גובה הצליל</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>מהירות הסריקה</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>סריקה במתג</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>השורות מודגשות בזו אחר זו. רווח = הבא, Enter = בחירה. מתגים חיצוניים פועלים כמו המקשים האלה.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>הצגת תוויות מתחת לסמלים</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>הקראת כל מילה מיד</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>קצב הדיבור</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>קול</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>קוד שיתוף</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>הצגה מחדש</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>הקראת המשפט</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>הסנכרון הושלם</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>אימייל</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>הסנכרון נכשל</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>הורדת גיבויים</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>העלאת הפרופיל הזה</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>כניסה</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>יציאה</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>יצירת חשבון</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>מחובר בתור %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>סנכרון לענן (אופציונלי)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>צילום תמונה</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>מה להוסיף?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>קוד PIN שגוי</translation>
    </message>
</context>
</TS>
