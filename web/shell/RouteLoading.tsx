import { useTranslation } from 'react-i18next';

/**
 * The route table's loading state: while the stored session is restored and while a screen's code
 * arrives. It is the page document's start-up splash (styled there) with its text, so nothing jumps.
 */
export function RouteLoading() {
  const { t } = useTranslation();
  return (
    <div className="qmh-splash" role="status" aria-busy="true">
      <span className="qmh-splash-ring" aria-hidden="true" />
      {t('routes.loading')}
    </div>
  );
}
