<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Adicionar frase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Chamar a atenção</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Desculpe!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Troca de tabelas (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Texto falado</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Esta célula já tem um botão.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Escolher símbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Limpar frase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Categoria</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Coisa</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Pessoas</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Apagar última palavra</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratuito para sempre</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>apoie agora</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Editar botão</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modo de edição</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Introduza o PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Sair do modo de edição</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Perfil exportado</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Da galeria</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mostrar em grande</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ocultar botão</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Os botões ocultos mantêm o seu lugar, para que nada mude de sítio.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Perfil importado</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Escreva a sua mensagem…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Este dispositivo não tem nenhuma voz para este idioma. Pode instalar uma nas definições do sistema.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Pesquisar idioma</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Os menus aparecem em inglês; os cartões estão traduzidos.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Novo perfil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportar tabela (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabela exportada</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importar tabela (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabela importada como novo perfil</translation>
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
        <translation>1. Toque nos símbolos – são falados e reunidos em cima.
2. Toque na barra da frase para dizer a frase inteira.
3. Modo de edição (ícone do cadeado, PIN 6083): alterar botões, adicionar fotografias, gerir perfis.
4. Tudo funciona sem Internet – a sincronização na nuvem é opcional.

O Zorvi AAC é gratuito para sempre.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Vamos conversar!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Bem-vindo ao Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Não foi possível abrir.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ainda não há frases. Adicione as frases que usa muitas vezes — basta um toque para as dizer.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>As minhas frases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protege o modo de edição contra alterações acidentais</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Remover símbolo</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Pesquisar símbolos</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tempo de pressão</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Sinais sonoros</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incógnito (não aprender com as minhas palavras)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tom de voz</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Velocidade de varrimento</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Varrimento por manípulo</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>As linhas são destacadas uma após a outra. Espaço = seguinte, Enter = selecionar. Os manípulos externos funcionam como estas teclas.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Mostrar etiquetas sob os símbolos</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Dizer cada palavra de imediato</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Velocidade da fala</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Código de partilha</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Mostrar novamente</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Dizer frase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronização concluída</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Falha na sincronização</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Transferir cópias</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Carregar este perfil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Criar conta</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Sessão iniciada como %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronização na nuvem (opcional)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Tirar fotografia</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>O que pretende adicionar?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN incorreto</translation>
    </message>
</context>
</TS>
