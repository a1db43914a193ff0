import { LANGUAGE_STORAGE_KEY, type Language } from '../i18n/language';
import { setModuleLanguage } from '../i18n/moduleLanguage';
import { useT } from '../i18n/useT';
import { useBusiness } from '../session/useBusiness';

function storeLanguage(language: Language): void {
  try {
    localStorage.setItem(LANGUAGE_STORAGE_KEY, language);
  } catch {
    // The choice then lasts for this page only.
  }
}

/** Switches between English and Spanish; labelled in the language it switches to. */
export function LanguageToggle() {
  const { t, language } = useT('shell');
  const account = useBusiness();
  const next: Language = language === 'en' ? 'es' : 'en';
  const label = t(next === 'es' ? 'language.switchToSpanish' : 'language.switchToEnglish');

  const toggle = () => {
    if (account.onLanguageChange) {
      account.onLanguageChange(next);
      return;
    }
    setModuleLanguage(next);
    storeLanguage(next);
  };

  return (
    <button type="button" className="icon-button language-toggle" aria-label={label} data-tooltip={label} lang={next} onClick={toggle}>
      <span aria-hidden="true">{language.toUpperCase()}</span>
    </button>
  );
}
