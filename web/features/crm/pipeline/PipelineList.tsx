import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { compareText } from '../format/compareText';
import { crmMoney } from '../format/crmMoney';
import { crmShortDate } from '../format/crmDates';
import type { CrmDeal } from '../model/crmRecords';
import { probabilityText } from '../model/crmVocabulary';
import { CrmOwnerChip } from '../view/CrmAvatar';
import { CrmEmptyState } from '../view/CrmEmptyState';
import { DealStageBadge } from '../view/StageBadges';

export function PipelineList({ deals, nav }: { deals: readonly CrmDeal[]; nav: CrmNav }) {
  const crm = useCrm();
  if (deals.length === 0) return <CrmEmptyState title="No deals found" text="Try another search or owner." />;
  const byClose = [...deals].sort((a, b) => compareText(a.expectedClose, b.expectedClose));
  return (
    <div className="crm-panel">
      <table className="crm-table">
        <thead>
          <tr>
            <th>Deal</th>
            <th>Contact</th>
            <th>Stage</th>
            <th>Value</th>
            <th>Probability</th>
            <th>Close date</th>
            <th>Owner</th>
          </tr>
        </thead>
        <tbody>
          {byClose.map((deal) => (
            <tr key={deal.id} className="crm-row-link" onClick={() => nav.openDeal(deal.id)}>
              <td>
                <strong>{deal.title}</strong>
                <small>{crm.company(deal.companyId)?.name}</small>
              </td>
              <td>{crm.contact(deal.contactId)?.name ?? '—'}</td>
              <td>
                <DealStageBadge stage={deal.stage} />
              </td>
              <td>{crmMoney(deal.value)}</td>
              <td>{probabilityText(deal.stage)}</td>
              <td>{crmShortDate(deal.expectedClose)}</td>
              <td>
                <CrmOwnerChip owner={crm.owner(deal.ownerId)} />
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
