<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hak" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>無障礙</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>加入</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>加句話</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>卡片</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>喊人注意</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>毋好意思，請問一下！</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>溝通板交換（Open Board Format）</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>標籤</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>愛唸个字</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>這隻格仔已經有按鈕了。</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>揀符號</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>清忒句話</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>形容</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>東西</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>人</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>位所</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>問題</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>交際</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>刪忒</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>刪忒最尾一个詞</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>使用說明</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>永遠免費</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>這下支持</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>編輯按鈕</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>編輯模式</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>輸入 PIN 碼</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>離開編輯模式</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>個人檔案匯出了</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>匯出個人檔案</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>對相簿揀</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>放大看</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>主頁</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>囥按鈕</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>囥起來个按鈕還佔等原來个位，所以麼个都毋會動。</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>個人檔案匯入了</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>匯入失敗</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>匯入個人檔案</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>打你愛講个話…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>這台裝置無這種語言个聲音。你做得在系統設定肚背安裝。</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>尋語言</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>選單係英文个；卡片有翻譯。</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>新个個人檔案</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>匯出溝通板（.obz）</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>溝通板匯出了</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>匯入溝通板（.obf/.obz）</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>溝通板匯入做新个個人檔案了</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. 點符號 – 會唸出來，再收在頂高。
2. 點句話欄，就會唸規句。
3. 編輯模式（鎖頭圖示，PIN 碼 6083）：改按鈕、加相片、管理個人檔案。
4. 無網路乜做得用 – 雲端同步係自家揀个。

Zorvi AAC 永遠免費。</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>𠊎兜來講話！</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>歡迎使用 Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>這隻打毋開。</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>打開資料夾</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>還無句話。加你常透用个句話 — 點一下就唸出來。</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>𠊎个句話</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>保護編輯模式，免得無細義改著</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>個人檔案名</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>個人檔案</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>拿忒符號</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>再試一擺</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>尋符號</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>撳等个時間</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>聲音提示</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>無痕模式（毋好學𠊎个用詞）</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>音調</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>掃描速度</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>開關掃描</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>一行一行輪等光起來。空白鍵 = 下一个，Enter 鍵 = 揀。外接開關就當做這兩隻鍵。</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>在符號下背顯示文字</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>逐个詞馬上唸出來</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>講話速度</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>聲音</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>分享碼</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>再顯示</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>唸句話</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>同步好了</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>同步失敗</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>下載快照</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>上傳這个個人檔案</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>開帳號</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>用 %1 登入</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>雲端同步（自家揀）</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>翕相</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>你愛加麼个？</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN 碼毋著</translation>
    </message>
</context>
</TS>
