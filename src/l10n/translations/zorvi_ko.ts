<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>문구 추가</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>카드</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>주의 끌기</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>저기요!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>보드 교환(Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>이름표</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>읽어 줄 말</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>이 칸에는 이미 버튼이 있습니다.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>상징 선택</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>문장 지우기</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>꾸미는 말</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>중요</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>사물</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>사람</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>사회적 표현</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>마지막 낱말 지우기</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>도움말</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>영원히 무료</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>지금 후원하기</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>버튼 편집</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>편집 모드</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN 입력</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>편집 모드 끝내기</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>프로필을 내보냈습니다</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>갤러리에서</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>크게 보기</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>처음으로</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>버튼 숨기기</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>숨긴 버튼도 자리는 그대로 남아서 아무것도 움직이지 않습니다.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>프로필을 가져왔습니다</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>하고 싶은 말을 입력하세요…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>이 기기에는 이 언어의 음성이 없습니다. 시스템 설정에서 설치할 수 있습니다.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>언어 검색</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>메뉴는 영어로 나오고, 카드는 번역되어 있습니다.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>새 프로필</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>보드 내보내기(.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>보드를 내보냈습니다</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>보드 가져오기(.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>보드를 새 프로필로 가져왔습니다</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 6083): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Zorvi AAC is free forever.</source>
        <translation>1. 상징을 누르세요 – 소리 내어 읽고 위쪽에 모아 둡니다.
2. 문장 막대를 누르면 문장 전체를 읽어 줍니다.
3. 편집 모드(자물쇠 아이콘, PIN 6083): 버튼 바꾸기, 사진 추가, 프로필 관리.
4. 모든 기능이 오프라인에서 작동합니다 – 클라우드 동기화는 선택 사항입니다.

Zorvi AAC는 영원히 무료입니다.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>이야기해 봐요!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Zorvi AAC에 오신 것을 환영합니다</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>열 수 없습니다.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>아직 문구가 없습니다. 자주 쓰는 문장을 추가하세요 — 한 번 누르면 읽어 줍니다.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>내 문구</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>실수로 바꾸지 않도록 편집 모드를 보호합니다</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>상징 빼기</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>상징 검색</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>누르고 있는 시간</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>소리 신호</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>시크릿 모드(내 낱말을 학습하지 않음)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>음높이</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>스캔 속도</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>스위치 스캔</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>줄이 차례로 강조됩니다. Space = 다음, Enter = 선택. 외부 스위치는 이 키처럼 작동합니다.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>상징 아래에 이름표 보이기</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>낱말마다 바로 읽어 주기</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>말하기 속도</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>공유 코드</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>다시 보이기</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>문장 읽기</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>동기화 완료</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>동기화 실패</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>스냅샷 내려받기</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>이 프로필 올리기</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>계정 만들기</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>%1(으)로 로그인됨</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>클라우드 동기화(선택)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>사진 찍기</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>무엇을 추가할까요?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN이 틀렸습니다</translation>
    </message>
</context>
</TS>
