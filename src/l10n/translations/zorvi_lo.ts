<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lo" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>ການຊ່ວຍເຂົ້າເຖິງ</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>ເພີ່ມ</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>ເພີ່ມວະລີ</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>ບັດ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>ໂຟນເດີ</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>ເອີ້ນຄວາມສົນໃຈ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ຂໍໂທດ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>ແລກປ່ຽນກະດານ (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>ສີ</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ປ້າຍຊື່</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ຂໍ້ຄວາມທີ່ເວົ້າ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ຍົກເລີກ</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ຊ່ອງນີ້ມີປຸ່ມຢູ່ແລ້ວ.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>ເລືອກສັນຍາລັກ</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ລ້າງປະໂຫຍກ</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>ຄຳອະທິບາຍ</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>ໂຟນເດີ</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>ສຳຄັນ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>ສິ່ງຂອງ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>ບຸກຄົນ</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ຕຳແໜ່ງ</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>ຄຳຖາມ</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>ສັງຄົມ</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>ການກະທຳ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>ສ້າງ</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ລຶບ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ລຶບຄຳສຸດທ້າຍ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>ຄູ່ມື</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ຟຣີຕະຫຼອດໄປ</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ສະໜັບສະໜູນດຽວນີ້</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>ແກ້ໄຂປຸ່ມ</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>ໂໝດແກ້ໄຂ</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ປ້ອນ PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ອອກຈາກໂໝດແກ້ໄຂ</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ສົ່ງອອກໂປຣໄຟລ໌ແລ້ວ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ສົ່ງອອກໂປຣໄຟລ໌</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>ຈາກຄັງຮູບ</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>ສະແດງໃຫຍ່</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>ໜ້າຫຼັກ</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ເຊື່ອງປຸ່ມ</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ປຸ່ມທີ່ເຊື່ອງໄວ້ຍັງຢູ່ບ່ອນເດີມ ຈຶ່ງບໍ່ມີຫຍັງເລື່ອນ.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>ນຳເຂົ້າໂປຣໄຟລ໌ແລ້ວ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>ນຳເຂົ້າບໍ່ສຳເລັດ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>ນຳເຂົ້າໂປຣໄຟລ໌</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>ພິມຂໍ້ຄວາມຂອງທ່ານ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>ແປ້ນພິມ</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>ອຸປະກອນນີ້ບໍ່ມີສຽງສຳລັບພາສານີ້. ທ່ານສາມາດຕິດຕັ້ງໄດ້ໃນການຕັ້ງຄ່າລະບົບ.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ຊອກຫາພາສາ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>ເມນູສະແດງເປັນພາສາອັງກິດ; ບັດຕ່າງໆແປແລ້ວ.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>ໂປຣໄຟລ໌ໃໝ່</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ສົ່ງອອກກະດານ (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ສົ່ງອອກກະດານແລ້ວ</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>ນຳເຂົ້າກະດານ (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>ນຳເຂົ້າກະດານເປັນໂປຣໄຟລ໌ໃໝ່ແລ້ວ</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ຕົກລົງ</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. ແຕະສັນຍາລັກ – ລະບົບຈະອ່ານອອກສຽງ ແລະ ເກັບໄວ້ຢູ່ທາງເທິງ.
2. ແຕະແຖບປະໂຫຍກເພື່ອອ່ານທັງປະໂຫຍກ.
3. ໂໝດແກ້ໄຂ (ໄອຄອນແມ່ກະແຈ, PIN 6083): ປ່ຽນປຸ່ມ, ເພີ່ມຮູບ, ຈັດການໂປຣໄຟລ໌.
4. ທຸກຢ່າງໃຊ້ໄດ້ແບບອອບລາຍ – ການຊິງຄລາວແມ່ນທາງເລືອກ.

Zorvi AAC ຟຣີຕະຫຼອດໄປ.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>ມາລົມກັນເທາະ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>ຍິນດີຕ້ອນຮັບສູ່ Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ບໍ່ສາມາດເປີດອັນນີ້ໄດ້.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>ເປີດໂຟນເດີ</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ຍັງບໍ່ມີວະລີ. ເພີ່ມປະໂຫຍກທີ່ທ່ານໃຊ້ເລື້ອຍໆ — ແຕະເທື່ອດຽວກໍອ່ານອອກສຽງເລີຍ.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>ວະລີຂອງຂ້ອຍ</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ປ້ອງກັນໂໝດແກ້ໄຂຈາກການປ່ຽນແປງໂດຍບໍ່ຕັ້ງໃຈ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ຊື່ໂປຣໄຟລ໌</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>ໂປຣໄຟລ໌</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>ເອົາສັນຍາລັກອອກ</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ລອງໃໝ່</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>ບັນທຶກ</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ຊອກຫາສັນຍາລັກ</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>ການຕັ້ງຄ່າ</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>ເວລາແຕະຄ້າງ</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>ສັນຍານສຽງ</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>ໂໝດບໍ່ລະບຸຕົວຕົນ (ບໍ່ຮຽນຮູ້ຈາກຄຳຂອງຂ້ອຍ)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ພາສາ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ລະດັບສຽງສູງຕ່ຳ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ຄວາມໄວການສະແກນ</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>ການສະແກນດ້ວຍສະວິດ</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>ແຖວຈະຖືກເນັ້ນເທື່ອລະແຖວ. Space = ຕໍ່ໄປ, Enter = ເລືອກ. ສະວິດພາຍນອກເຮັດວຽກຄືກັບປຸ່ມເຫຼົ່ານີ້.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>ສະແດງປ້າຍຊື່ໃຕ້ສັນຍາລັກ</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>ອ່ານແຕ່ລະຄຳທັນທີ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ຄວາມໄວໃນການເວົ້າ</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>ສຽງ</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>ລະຫັດແບ່ງປັນ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>ສະແດງອີກຄັ້ງ</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>ອ່ານປະໂຫຍກ</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ຊິງສຳເລັດແລ້ວ</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>ອີເມວ</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ຊິງບໍ່ສຳເລັດ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>ລະຫັດຜ່ານ</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ດາວໂຫຼດສຳເນົາ</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>ອັບໂຫຼດໂປຣໄຟລ໌ນີ້</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ເຂົ້າສູ່ລະບົບ</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ອອກຈາກລະບົບ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>ສ້າງບັນຊີ</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>ເຂົ້າສູ່ລະບົບເປັນ %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ຊິງຄລາວ (ບໍ່ບັງຄັບ)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ຖ່າຍຮູບ</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>ທ່ານຕ້ອງການເພີ່ມຫຍັງ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN ບໍ່ຖືກຕ້ອງ</translation>
    </message>
</context>
</TS>
