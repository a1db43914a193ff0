import { useT } from '../../../core/i18n/useT';
import type { WaiverLanguage } from '../templates/WaiverTemplate';

const LANGUAGES: readonly WaiverLanguage[] = ['en', 'es'];

export function WaiverLanguageChoice({ value, onChange }: { value: WaiverLanguage; onChange: (language: WaiverLanguage) => void }) {
  const { t } = useT('waivers');
  return (
    <div className="wvr-language">
      <div role="radiogroup" aria-label={t('wizard.language')} className="wvr-language-options">
        <span className="wvr-language-label">{t('wizard.language')}</span>
        {LANGUAGES.map((language) => (
          <button
            key={language}
            type="button"
            role="radio"
            lang={language}
            aria-checked={value === language}
            className={`wvr-choice${value === language ? ' wvr-choice--selected' : ''}`}
            onClick={() => onChange(language)}
          >
            {t(`languages.${language}`)}
          </button>
        ))}
      </div>
      <p className="wvr-muted">{t('wizard.languageHint')}</p>
    </div>
  );
}
