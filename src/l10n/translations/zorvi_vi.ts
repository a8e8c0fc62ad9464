<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Trợ năng</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Thêm câu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Thẻ</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Gọi chú ý</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Xin lỗi, cho tôi hỏi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Trao đổi bảng (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Nhãn</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Lời được đọc</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Ô này đã có một nút.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Chọn biểu tượng</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Xóa câu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Quan trọng</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Đồ vật</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Người</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Vị trí</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Câu hỏi</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Giao tiếp</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Hành động</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Xóa từ cuối</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Hướng dẫn</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Miễn phí mãi mãi</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>ủng hộ ngay</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Sửa nút</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Chế độ chỉnh sửa</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Nhập mã PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Thoát chế độ chỉnh sửa</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Đã xuất hồ sơ</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Xuất hồ sơ</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Từ thư viện ảnh</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Hiện to</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Trang chính</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ẩn nút</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Nút bị ẩn vẫn giữ chỗ của nó nên không có gì bị xê dịch.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Đã nhập hồ sơ</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Nhập không thành công</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Nhập hồ sơ</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Gõ điều bạn muốn nói…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Bàn phím</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Thiết bị này chưa có giọng đọc cho ngôn ngữ này. Bạn có thể cài đặt trong phần cài đặt hệ thống.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Tìm ngôn ngữ</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu hiển thị bằng tiếng Anh; các thẻ đã được dịch.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Hồ sơ mới</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Xuất bảng (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Đã xuất bảng</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Nhập bảng (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Đã nhập bảng thành hồ sơ mới</translation>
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
        <translation>1. Chạm vào biểu tượng – chúng được đọc to và gom lại ở phía trên.
2. Chạm vào thanh câu để đọc cả câu.
3. Chế độ chỉnh sửa (biểu tượng ổ khóa, mã PIN 6083): thay đổi nút, thêm ảnh, quản lý hồ sơ.
4. Mọi thứ đều dùng được khi không có mạng – đồng bộ đám mây là tùy chọn.

Zorvi AAC miễn phí mãi mãi.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Cùng nói chuyện nào!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Chào mừng đến với Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Không thể mở mục này.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Mở thư mục</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Chưa có câu nào. Hãy thêm những câu bạn hay dùng — chạm một lần là đọc.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Câu của tôi</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Bảo vệ chế độ chỉnh sửa khỏi những thay đổi vô tình</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Tên hồ sơ</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Hồ sơ</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Bỏ biểu tượng</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Thử lại</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Tìm biểu tượng</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Thời gian giữ chạm</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Tín hiệu âm thanh</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ẩn danh (không học từ của tôi)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Cao độ</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Tốc độ quét</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Quét bằng công tắc</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Các hàng lần lượt được làm nổi bật. Phím cách = tiếp theo, Enter = chọn. Công tắc ngoài hoạt động như các phím này.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Hiện nhãn dưới biểu tượng</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Đọc từng từ ngay lập tức</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Tốc độ đọc</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Giọng đọc</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Mã chia sẻ</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Hiện lại</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Đọc câu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Đồng bộ xong</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Đồng bộ không thành công</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Tải xuống bản sao lưu</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Tải lên hồ sơ này</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Đăng xuất</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Tạo tài khoản</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Đã đăng nhập với %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Đồng bộ đám mây (tùy chọn)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Bạn muốn thêm gì?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Sai mã PIN</translation>
    </message>
</context>
</TS>
