import { useT } from '../../../core/i18n/useT';
import { NotAvailableNotice } from '../../../core/ui/NotAvailableNotice';

export type UnavailableFeature = 'transit' | 'transfer';

export function UnavailableNotice({ feature, onClose }: { feature: UnavailableFeature; onClose: () => void }) {
  const { t } = useT('inventory');
  return <NotAvailableNotice title={t('unavailable.title')} message={t(`unavailable.${feature}`)} closeLabel={t('unavailable.close')} onClose={onClose} />;
}
