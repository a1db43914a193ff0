import { useT } from '../../../core/i18n/useT';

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
  const [title, hint] = error !== null ? [t('empty.failed'), error] : loading ? [t('empty.loading'), t('empty.oneMoment')] : hasCustomers ? [t('empty.noMatch'), t('empty.noMatchHint')] : [t('empty.none'), t('empty.noneHint')];
  const button =
    error !== null ? { label: t('page.retry'), onClick: onRetry } : loading ? null : hasCustomers ? { label: t('filters.clear'), onClick: onClearFilters } : { label: t('page.newCustomer'), onClick: onNewCustomer };
  return (
    <div className="empty-state">
      <strong>{title}</strong>
      <p>{hint}</p>
      {button && (
        <button type="button" className="button button--secondary" disabled={loading} onClick={button.onClick}>
          {button.label}
        </button>
      )}
    </div>
  );
}
