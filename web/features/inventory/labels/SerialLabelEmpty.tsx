import { Tags } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

/** Why there is nothing to preview, most telling reason first. */
export function SerialLabelEmpty({ loading, quantity, serialCount }: { loading: boolean; quantity: number; serialCount: number }) {
  const { t } = useT('inventory');
  const [title, text] = loading
    ? [t('labels.loading'), null]
    : quantity < 1
      ? [t('labels.noUnits'), t('labels.noUnitsText')]
      : serialCount === 0
        ? [t('labels.noSerials'), t('labels.noSerialsText')]
        : [t('labels.noneSelected'), t('labels.noneSelectedText')];
  return (
    <div className="serial-label-empty">
      <Tags size={28} aria-hidden="true" />
      <strong>{title}</strong>
      {text && <p>{text}</p>}
    </div>
  );
}
