import { Info } from 'lucide-react';
import { useId, useState } from 'react';
import { useT } from '../i18n/useT';

export function InfoHint({ label, text }: { label: string; text: string }) {
  const { t } = useT('common');
  const [shown, setShown] = useState(false);
  const tooltipId = useId();
  return (
    <span className="qmh-info-hint" onPointerLeave={() => setShown(false)}>
      <button
        type="button"
        className="qmh-info-hint__button"
        aria-label={t('infoHint.about', { label })}
        aria-describedby={tooltipId}
        aria-expanded={shown}
        onPointerEnter={() => setShown(true)}
        onFocus={() => setShown(true)}
        onBlur={() => setShown(false)}
        onKeyDown={(event) => {
          if (event.key === 'Escape') setShown(false);
        }}
        onClick={(event) => {
          // A hint inside a clickable card or table header must not trigger it.
          event.stopPropagation();
          setShown((value) => !value);
        }}
      >
        <Info size={12} aria-hidden="true" />
      </button>
      <span id={tooltipId} role="tooltip" className="qmh-info-hint__text" hidden={!shown}>
        {text}
      </span>
    </span>
  );
}
