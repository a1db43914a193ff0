import { useT } from '../../../core/i18n/useT';
import { SectionEmptyState } from '../../../core/section/SectionEmptyState';
import { SectionError } from '../../../core/section/SectionError';

interface Props {
  error: string | null;
  loading: boolean;
  hasCustomers: boolean;
  onRetry: () => void;
  onClearFilters: () => void;
  onNewCustomer: () => void;
}

export function CustomerEmptyState({ error, loading, hasCustomers, onRetry, onClearFilters, onNewCustomer }: Props) {
  const { t } = useT('customers');
  if (error !== null) return <SectionError title={t('empty.failed')} reason={error} retryLabel={t('page.retry')} retrying={loading} onRetry={onRetry} />;
  if (loading) return <SectionEmptyState title={t('empty.loading')} hint={t('empty.oneMoment')} />;
  const [title, hint, action] = hasCustomers ? [t('empty.noMatch'), t('empty.noMatchHint'), { label: t('filters.clear'), onClick: onClearFilters }] : [t('empty.none'), t('empty.noneHint'), { label: t('page.newCustomer'), onClick: onNewCustomer }];
  return (
    <SectionEmptyState title={title} hint={hint}>
      <button type="button" className="button button--secondary" onClick={action.onClick}>
        {action.label}
      </button>
    </SectionEmptyState>
  );
}
