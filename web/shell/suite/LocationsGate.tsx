import type { AccountSummary } from '../../core/account/AccountSummary';
import { useT } from '../../core/i18n/useT';
import { useStore } from '../../core/session/useStore';
import { InventorySectionSwitch } from './InventorySectionSwitch';
import { SuiteTransitProvider } from './SuiteTransitProvider';

/** No section and no service is made before the locations have loaded, so each starts with the real current store. */
export function LocationsGate({ onExit, session }: { onExit: () => void; session: AccountSummary }) {
  const { t } = useT('shell');
  const { loading, error, reload } = useStore();
  if (!loading && !error)
    return (
      <SuiteTransitProvider>
        <InventorySectionSwitch onExit={onExit} session={session} />
      </SuiteTransitProvider>
    );
  return (
    <div className="inventory-module">
      <div className="locations-gate">
        {error ? (
          <div role="alert" className="locations-gate-message">
            <strong>{t('locationsGate.errorTitle')}</strong>
            <p>{t('locationsGate.errorText')}</p>
            <button type="button" className="button button--primary" onClick={reload}>
              {t('locationsGate.retry')}
            </button>
          </div>
        ) : (
          <p role="status">{t('locationsGate.loading')}</p>
        )}
      </div>
    </div>
  );
}
