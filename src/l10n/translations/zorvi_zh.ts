<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>添加短语</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>卡片</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>引起注意</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>打扰一下！</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>沟通板交换（Open Board Format）</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>朗读文字</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>此格已有按钮。</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>选择符号</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>清空句子</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>重要</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>事物</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>人物</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>社交</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>删除最后一个词</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>使用说明</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>永久免费</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>立即支持</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>编辑按钮</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>编辑模式</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>输入 PIN 码</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>退出编辑模式</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>配置文件已导出</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>从相册选择</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>放大显示</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>隐藏按钮</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>隐藏的按钮会保留原位，其他按钮不会移动。</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>配置文件已导入</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>导入配置文件</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>输入你想说的话…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>此设备没有这种语言的语音。你可以在系统设置中安装。</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>搜索语言</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>菜单显示为英文；卡片已翻译。</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>新建配置文件</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>导出沟通板（.obz）</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>沟通板已导出</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>导入沟通板（.obf/.obz）</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>沟通板已作为新配置文件导入</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. 点按符号 – 它们会被读出来，并显示在顶部。
2. 点按句子栏，朗读整个句子。
3. 编辑模式（锁形图标，PIN 码 6083）：修改按钮、添加照片、管理配置文件。
4. 所有功能都可离线使用 – 云同步为可选项。

Zorvi AAC 永久免费。</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>开始说话吧！</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>欢迎使用 Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>无法打开。</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>还没有短语。添加你常用的句子 — 点一下就能读出来。</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>我的短语</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>防止编辑模式被意外修改</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>配置文件名称</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>移除符号</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>搜索符号</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>触摸保持时间</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>声音提示</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>隐身模式（不学习我的用词）</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>音调</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>扫描速度</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>开关扫描</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>各行会依次高亮显示。空格键 = 下一个，回车键 = 选择。外接开关相当于这两个按键。</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>在符号下方显示文字</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>每个词立即朗读</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>语速</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>分享码</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>重新显示</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>朗读句子</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>同步完成</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>电子邮箱</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>同步失败</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>下载快照</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>上传此配置文件</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>创建账户</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>已登录：%1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>云同步（可选）</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>拍照</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>你想添加什么？</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN 码错误</translation>
    </message>
</context>
</TS>
