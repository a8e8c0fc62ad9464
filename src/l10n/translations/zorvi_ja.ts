<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>フレーズを追加</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>呼びかける</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>すみません！</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ボードの交換（Open Board Format）</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>読み上げる言葉</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>このマスにはすでにボタンがあります。</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>シンボルを選ぶ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>文を消す</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ようす</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>大事</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>もの</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>人</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>あいさつ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>最後の言葉を消す</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>使い方</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ずっと無料</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>今すぐ支援する</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ボタンを編集</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>編集モード</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN を入力</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>編集モードを終了</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>プロフィールを書き出しました</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>プロフィールを書き出す</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ギャラリーから</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>大きく表示</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ボタンを隠す</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>隠したボタンも場所はそのまま残るので、ほかのボタンは動きません。</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>プロフィールを読み込みました</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>プロフィールを読み込む</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>メッセージを入力…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>この端末にはこの言語の音声がありません。システム設定でインストールできます。</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>言語を検索</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>メニューは英語で表示されます。カードは翻訳済みです。</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>新しいプロフィール</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ボードを書き出す（.obz）</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ボードを書き出しました</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ボードを読み込む（.obf/.obz）</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ボードを新しいプロフィールとして読み込みました</translation>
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
        <translation>1. シンボルをタップ – 読み上げられ、上に集まります。
2. 文のバーをタップすると、文全体を読み上げます。
3. 編集モード（鍵のアイコン、PIN 6083）：ボタンの変更、写真の追加、プロフィールの管理。
4. すべてオフラインで使えます – クラウド同期は任意です。

Zorvi AAC はずっと無料です。</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>さあ、話そう！</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC へようこそ</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>開けませんでした。</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>フレーズはまだありません。よく使う文を追加しましょう — タップ 1 回で読み上げます。</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>マイフレーズ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>うっかり変更されないよう編集モードを守ります</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>プロフィール名</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>プロフィール</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>シンボルを外す</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>シンボルを検索</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>タッチの長押し時間</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>音の合図</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>シークレット（言葉を学習しない）</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>声の高さ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>スキャンの速さ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>スイッチスキャン</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>行が順番に強調表示されます。スペース = 次へ、Enter = 決定。外部スイッチはこれらのキーとして働きます。</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>シンボルの下に文字を表示</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>言葉ごとにすぐ読み上げる</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>話す速さ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>共有コード</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>再び表示</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>文を読み上げる</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>同期が完了しました</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>同期に失敗しました</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>スナップショットをダウンロード</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>このプロフィールをアップロード</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>アカウントを作成</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1 としてサインイン中</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>クラウド同期（任意）</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>写真を撮る</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>何を追加しますか？</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN が違います</translation>
    </message>
</context>
</TS>
