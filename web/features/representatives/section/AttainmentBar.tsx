import { useT } from '../../../core/i18n/useT';

const toneOf = (percent: number) => (percent >= 100 ? 'good' : percent >= 70 ? 'warn' : 'low');

/** Sales against target; the fill stops at 100 %, the figure at 999 %+. */
export function AttainmentBar({ attainment }: { attainment: number | null }) {
  const { t } = useT('representatives');
  if (attainment === null) return <span className="rep-attainment rep-muted">{t('attainment.noTarget')}</span>;
  const percent = Math.round(attainment * 100);
  const tone = toneOf(percent);
  return (
    <span className="rep-attainment" title={t('attainment.ofTarget', { percent })}>
      <span className="rep-attainment-track">
        <span className={`rep-attainment-fill rep-attainment-fill--${tone}`} style={{ width: `${Math.min(percent, 100)}%` }} />
      </span>
      <span className={`rep-attainment-value rep-attainment-value--${tone}`}>{percent > 999 ? '999%+' : `${percent}%`}</span>
    </span>
  );
}
