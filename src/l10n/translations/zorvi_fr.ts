<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Zorvi</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ajouter une phrase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="appTitle">
        <source>Zorvi AAC</source>
        <translation>Zorvi AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Attirer l'attention</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Excusez-moi !</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Échange de tableaux (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Texte prononcé</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="cellOccupied">
        <source>This cell already has a button.</source>
        <translation>Cette case contient déjà un bouton.</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Choisir un symbole</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Effacer la phrase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Catégorie</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Chose</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Effacer le dernier mot</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratuit pour toujours</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>soutenez-nous</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Modifier le bouton</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mode édition</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Saisir le code PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Quitter le mode édition</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exporté</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Depuis la galerie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Afficher en grand</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Masquer le bouton</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Les boutons masqués gardent leur place : rien ne bouge.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importé</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Échec de l'importation</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Tapez votre message…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Cet appareil n'a pas de voix pour cette langue. Vous pouvez en installer une dans les paramètres du système.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Rechercher une langue</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Les menus s'affichent en anglais ; les cartes sont traduites.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exporter le tableau (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tableau exporté</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importer un tableau (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tableau importé comme nouveau profil</translation>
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
        <translation>1. Touchez les symboles – ils sont prononcés et rassemblés en haut.
2. Touchez la barre de phrase pour prononcer toute la phrase.
3. Mode édition (icône de cadenas, PIN 6083) : modifier les boutons, ajouter des photos, gérer les profils.
4. Tout fonctionne hors ligne – la synchronisation cloud est facultative.

Zorvi AAC est gratuit pour toujours.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>C'est parti !</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Zorvi AAC</source>
        <translation>Bienvenue dans Zorvi AAC</translation>
    </message>
    <message id="openFailed">
        <source>This could not be opened.</source>
        <translation>Impossible de l’ouvrir.</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Aucune phrase pour l'instant. Ajoutez les phrases que vous utilisez souvent — une touche suffit pour les dire.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mes phrases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protège le mode édition des modifications involontaires</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Retirer le symbole</translation>
    </message>
    <message id="retry">
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Rechercher des symboles</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Durée d'appui</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Repères sonores</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (ne pas apprendre de mes mots)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Hauteur de la voix</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Vitesse de défilement</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Défilement par contacteur</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Les lignes s'allument l'une après l'autre. Espace = suivant, Entrée = sélectionner. Les contacteurs externes agissent comme ces touches.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Afficher les libellés sous les symboles</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Dire chaque mot aussitôt</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Débit de parole</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Code de partage</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Afficher à nouveau</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Dire la phrase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronisation terminée</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Échec de la synchronisation</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Télécharger les sauvegardes</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Envoyer ce profil</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Synchronisation cloud (facultative)</translation>
    </message>
    <message id="takePhoto">
        <source>Take photo</source>
        <translation>Prendre une photo</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Que voulez-vous ajouter ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Code PIN incorrect</translation>
    </message>
</context>
</TS>
