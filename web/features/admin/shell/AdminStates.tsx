import { useTranslation } from 'react-i18next';

/** The views the console's pages share while loading, after a failed load and with nothing to list. */
export function AdminLoadingState({ message }: { message?: string }) {
  const { t } = useTranslation();
  return (
    <div className="adm-state" role="status" aria-busy="true">
      <span className="adm-spinner" aria-hidden="true" />
      {message ?? t('admin.async.loading')}
    </div>
  );
}

export function AdminErrorState({ message, retryLabel, onRetry }: { message?: string; retryLabel?: string; onRetry: () => void }) {
  const { t } = useTranslation();
  return (
    <div className="adm-state adm-state--error" role="alert">
      <span>{message ?? t('admin.async.error')}</span>
      <button type="button" className="adm-button adm-button--secondary adm-button--small" onClick={onRetry}>
        {retryLabel ?? t('admin.async.retry')}
      </button>
    </div>
  );
}

export function AdminEmptyState({ message }: { message?: string }) {
  const { t } = useTranslation();
  return <p className="adm-empty">{message ?? t('admin.async.empty')}</p>;
}

/** A page's one notice: an alert for an error, a status line for information. */
export function AdminNotice({ kind, text }: { kind: 'info' | 'error'; text: string }) {
  return (
    <p className={`adm-notice adm-notice--${kind}`} role={kind === 'error' ? 'alert' : 'status'}>
      {text}
    </p>
  );
}
