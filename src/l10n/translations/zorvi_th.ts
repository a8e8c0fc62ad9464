<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>การช่วยการเข้าถึง</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>เพิ่มวลี</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>การ์ด</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>เรียกความสนใจ</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>ขอโทษนะ!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>แลกเปลี่ยนบอร์ด (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>ป้ายชื่อ</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>ข้อความที่พูด</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>ช่องนี้มีปุ่มอยู่แล้ว</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>เลือกสัญลักษณ์</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>ล้างประโยค</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>สำคัญ</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>สิ่งของ</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>บุคคล</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>คำถาม</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>สังคม</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>การกระทำ</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>ลบคำสุดท้าย</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>คู่มือ</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>ฟรีตลอดไป</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>สนับสนุนเลย</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>แก้ไขปุ่ม</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>โหมดแก้ไข</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>ใส่ PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>ออกจากโหมดแก้ไข</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>ส่งออกโปรไฟล์แล้ว</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>ส่งออกโปรไฟล์</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>จากแกลเลอรี</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>แสดงตัวใหญ่</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>ซ่อนปุ่ม</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>ปุ่มที่ซ่อนไว้ยังคงอยู่ที่เดิม จึงไม่มีอะไรเลื่อนตำแหน่ง</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>นำเข้าโปรไฟล์แล้ว</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>นำเข้าไม่สำเร็จ</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>นำเข้าโปรไฟล์</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>พิมพ์ข้อความของคุณ…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>แป้นพิมพ์</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>อุปกรณ์นี้ไม่มีเสียงพูดสำหรับภาษานี้ คุณติดตั้งได้ในการตั้งค่าระบบ</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>ค้นหาภาษา</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>เมนูแสดงเป็นภาษาอังกฤษ ส่วนการ์ดแปลแล้ว</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>โปรไฟล์ใหม่</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>ส่งออกบอร์ด (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>ส่งออกบอร์ดแล้ว</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>นำเข้าบอร์ด (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>นำเข้าบอร์ดเป็นโปรไฟล์ใหม่แล้ว</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. แตะสัญลักษณ์ – ระบบจะพูดออกเสียงและเก็บไว้ด้านบน
2. แตะแถบประโยคเพื่อพูดทั้งประโยค
3. โหมดแก้ไข (ไอคอนแม่กุญแจ, PIN 6083): เปลี่ยนปุ่ม เพิ่มรูปภาพ จัดการโปรไฟล์
4. ทุกอย่างใช้งานได้แบบออฟไลน์ – การซิงค์คลาวด์เป็นตัวเลือกเสริม

Zorvi AAC ฟรีตลอดไป</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>มาคุยกันเถอะ!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>ยินดีต้อนรับสู่ Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>ไม่สามารถเปิดได้</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>ยังไม่มีวลี เพิ่มประโยคที่คุณใช้บ่อย — แตะครั้งเดียวก็พูดให้ทันที</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>วลีของฉัน</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>ป้องกันโหมดแก้ไขจากการเปลี่ยนแปลงโดยไม่ตั้งใจ</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>ชื่อโปรไฟล์</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>โปรไฟล์</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>เอาสัญลักษณ์ออก</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>ค้นหาสัญลักษณ์</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>เวลาแตะค้าง</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>เสียงนำทาง</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>โหมดไม่ระบุตัวตน (ไม่เรียนรู้จากคำของฉัน)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>ระดับเสียงสูงต่ำ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>ความเร็วการสแกน</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>การสแกนด้วยสวิตช์</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>แถวจะถูกไฮไลต์ทีละแถว Space = ถัดไป, Enter = เลือก สวิตช์ภายนอกทำงานเหมือนปุ่มเหล่านี้</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>แสดงป้ายชื่อใต้สัญลักษณ์</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>พูดแต่ละคำทันที</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>ความเร็วในการพูด</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>เสียงพูด</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>รหัสแชร์</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>แสดงอีกครั้ง</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>พูดประโยค</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>ซิงค์เสร็จแล้ว</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>อีเมล</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>ซิงค์ไม่สำเร็จ</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>ดาวน์โหลดสแนปช็อต</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>อัปโหลดโปรไฟล์นี้</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>สร้างบัญชี</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>ลงชื่อเข้าใช้เป็น %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>ซิงค์คลาวด์ (ไม่บังคับ)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>ถ่ายรูป</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>คุณต้องการเพิ่มอะไร</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN ไม่ถูกต้อง</translation>
    </message>
</context>
</TS>
