import { useTranslation } from 'react-i18next';
import { usePreferences } from './usePreferences';

export function LanguageButton({ className = '' }: { className?: string }) {
  const preferences = usePreferences();
  const { t } = useTranslation();
  if (!preferences) return null;
  const target = preferences.language === 'en' ? 'es' : 'en';
  const label = t(target === 'es' ? 'language.switchToSpanish' : 'language.switchToEnglish');
  return (
    <button
      type="button"
      className={`qmh-pref-button ${className}`}
      aria-label={label}
      data-tooltip={label}
      lang={target}
      onClick={() => preferences.setLanguage(target)}
    >
      <span aria-hidden="true">{preferences.language.toUpperCase()}</span>
    </button>
  );
}
