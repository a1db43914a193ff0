import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { crmMoney } from '../format/crmMoney';
import { crmShortDate, dayDiff, dayText } from '../format/crmDates';
import type { CrmDeal } from '../model/crmRecords';
import { CrmOwnerChip } from '../view/CrmAvatar';
import { CrmEmptyState } from '../view/CrmEmptyState';
import { DealStageBadge } from '../view/StageBadges';

export function ClosingSoonTable({ deals, nav }: { deals: readonly CrmDeal[]; nav: CrmNav }) {
  const crm = useCrm();
  if (deals.length === 0) return <CrmEmptyState title="Nothing closing soon" text="Deals expected to close within 30 days appear here." />;
  return (
    <table className="crm-table">
      <thead>
        <tr>
          <th>Deal</th>
          <th>Stage</th>
          <th>Value</th>
          <th>Close date</th>
          <th>Owner</th>
        </tr>
      </thead>
      <tbody>
        {deals.map((deal) => (
          <tr key={deal.id} className="crm-row-link" onClick={() => nav.openDeal(deal.id)}>
            <td>
              <strong>{deal.title}</strong>
              <small>{crm.company(deal.companyId)?.name}</small>
            </td>
            <td>
              <DealStageBadge stage={deal.stage} />
            </td>
            <td>{crmMoney(deal.value)}</td>
            <td className={dayDiff(deal.expectedClose) < 0 ? 'crm-overdue' : undefined}>
              {crmShortDate(deal.expectedClose)} · {dayText(deal.expectedClose)}
            </td>
            <td>
              <CrmOwnerChip owner={crm.owner(deal.ownerId)} />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
