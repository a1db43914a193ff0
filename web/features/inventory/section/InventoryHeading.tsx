import { PackagePlus, ScanLine, Tags } from 'lucide-react';
import type { RefObject } from 'react';
import { useT } from '../../../core/i18n/useT';
import { PageHeading } from '../../../core/ui/PageHeading';

export interface InventoryHeadingProps {
  scanButton: RefObject<HTMLButtonElement | null>;
  onCategories: () => void;
  onScan: () => void;
  onAdd: () => void;
}

export function InventoryHeading({ scanButton, onCategories, onScan, onAdd }: InventoryHeadingProps) {
  const { t } = useT('inventory');
  return (
    <PageHeading eyebrow={t('page.eyebrow')} title={t('page.title')} subtitle={t('page.subtitle')}>
      <button type="button" className="button button--secondary" onClick={onCategories}>
        <Tags size={16} aria-hidden="true" />
        {t('page.categories')}
      </button>
      <button ref={scanButton} type="button" className="button button--secondary" onClick={onScan}>
        <ScanLine size={16} aria-hidden="true" />
        {t('page.scan')}
      </button>
      <button type="button" className="button button--primary" onClick={onAdd}>
        <PackagePlus size={16} aria-hidden="true" />
        {t('page.add')}
      </button>
    </PageHeading>
  );
}
