import { Search } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';

export function InventoryEmptyState({ error, loading, filtered }: { error: string | null; loading: boolean; filtered: boolean }) {
  const { t } = useT('inventory');
  const [title, text] =
    error !== null
      ? [t('empty.errorTitle'), error]
      : loading
        ? [t('empty.loadingTitle'), t('empty.loadingText')]
        : filtered
          ? [t('empty.noMatchTitle'), t('empty.noMatchText')]
          : [t('empty.noneTitle'), t('empty.noneText')];
  return (
    <div className="empty-state">
      <Search size={22} aria-hidden="true" />
      <strong>{title}</strong>
      <span>{text}</span>
    </div>
  );
}
