import { useT } from '../../../core/i18n/useT';
import type { RepPerformance } from '../model/RepActivity';
import { AttainmentBar } from './AttainmentBar';
import { repUsd } from './repMoney';

/** Sales against target, and the commission worked out from what was collected. */
export function RepTargetCard({ metrics: m }: { metrics: RepPerformance }) {
  const { t } = useT('representatives');
  return (
    <div className="rep-target-card">
      <p>
        {t('drawer.target')}{' '}
        <strong>
          {repUsd(m.sales)} <em>/ </em>
          {m.target > 0 ? repUsd(m.target) : t('drawer.notSet')}
        </strong>
      </p>
      <AttainmentBar attainment={m.attainment} />
      <p className="rep-commission-line">
        {t('drawer.commission.label')} {m.commissionRate === null ? t('drawer.commission.eachMonth') : <b>{m.commissionRate}%</b>} {t('drawer.commission.ofCollected', { amount: repUsd(m.collected) })}
        {m.returned > 0 && ` ${t('drawer.commission.minusReturned', { amount: repUsd(m.returned) })}`} = <b>{repUsd(m.commission)}</b>
      </p>
      <p className="rep-muted">{t('drawer.commission.explainer')}</p>
    </div>
  );
}
