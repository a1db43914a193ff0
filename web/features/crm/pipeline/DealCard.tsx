import { CalendarDays } from 'lucide-react';
import { useCrm } from '../data/useCrm';
import { crmMoney } from '../format/crmMoney';
import { crmShortDate, dayDiff, dayText } from '../format/crmDates';
import type { CrmDeal } from '../model/crmRecords';
import { isOpenStage } from '../model/crmVocabulary';
import { CrmAvatar } from '../view/CrmAvatar';

interface DealCardProps {
  deal: CrmDeal;
  dragged: boolean;
  onDragStart: () => void;
  onDragEnd: () => void;
  onOpen: () => void;
}

export function DealCard({ deal, dragged, onDragStart, onDragEnd, onOpen }: DealCardProps) {
  const crm = useCrm();
  const owner = crm.owner(deal.ownerId);
  const open = isOpenStage(deal.stage);
  return (
    <article
      className={dragged ? 'crm-deal-card is-dragged' : 'crm-deal-card'}
      draggable
      tabIndex={0}
      aria-label={`${deal.title}, ${crmMoney(deal.value)}`}
      onDragStart={(event) => {
        event.dataTransfer.effectAllowed = 'move';
        onDragStart();
      }}
      onDragEnd={onDragEnd}
      onClick={onOpen}
      onKeyDown={(event) => {
        if (event.key === 'Enter') onOpen();
      }}
    >
      <strong>{deal.title}</strong>
      <small className="crm-muted">{crm.company(deal.companyId)?.name}</small>
      <span className="crm-deal-card-value">{crmMoney(deal.value)}</span>
      <footer>
        <span className={open && dayDiff(deal.expectedClose) < 0 ? 'crm-overdue' : undefined}>
          <CalendarDays size={13} aria-hidden="true" />
          {open ? dayText(deal.expectedClose) : crmShortDate(deal.expectedClose)}
        </span>
        <span title={owner.name}>
          <CrmAvatar name={owner.name} size="sm" />
        </span>
      </footer>
    </article>
  );
}
