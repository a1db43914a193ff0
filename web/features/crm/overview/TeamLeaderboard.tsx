import { crmMoneyCompact } from '../format/crmMoney';
import type { OverviewFigures } from './overviewFigures';
import { CrmAvatar } from '../view/CrmAvatar';

export function TeamLeaderboard({ rows }: { rows: OverviewFigures['leaderboard'] }) {
  return (
    <ol className="crm-leaderboard">
      {rows.map(({ owner, won, percent }, index) => (
        <li key={owner.id}>
          <span className="crm-leader-place">{index + 1}</span>
          <CrmAvatar name={owner.name} size="sm" />
          <span className="crm-leader-main">
            <strong>{owner.name}</strong>
            <span className="crm-target-bar">
              <span style={{ width: `${percent}%` }} />
            </span>
          </span>
          <span className="crm-leader-figures">
            <strong>{crmMoneyCompact(won)}</strong>
            <small>{percent}% of target</small>
          </span>
        </li>
      ))}
    </ol>
  );
}
