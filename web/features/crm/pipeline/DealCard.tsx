import { CalendarDays } from 'lucide-react';
import { memo } from 'react';
import { crmMoney } from '../format/crmMoney';
import { crmShortDate, dayDiff, dayText } from '../format/crmDates';
import type { CrmDeal, CrmOwner } from '../model/crmRecords';
import { isOpenStage } from '../model/crmVocabulary';
import { CrmAvatar } from '../view/CrmAvatar';

interface DealCardProps {
  deal: CrmDeal;
  companyName: string | undefined;
  owner: CrmOwner;
  dragged: boolean;
  onDragStart: (dealId: string) => void;
  onDragEnd: () => void;
  onOpen: (dealId: string) => void;
}

/** Drawn again only when its own props change, so a drop redraws the moved card and not the whole board. */
export const DealCard = memo(function DealCard({ deal, companyName, owner, dragged, onDragStart, onDragEnd, onOpen }: DealCardProps) {
  const open = isOpenStage(deal.stage);
  return (
    <article
      className={dragged ? 'crm-deal-card is-dragged' : 'crm-deal-card'}
      draggable
      tabIndex={0}
      aria-label={`${deal.title}, ${crmMoney(deal.value)}`}
      onDragStart={(event) => {
        event.dataTransfer.effectAllowed = 'move';
        onDragStart(deal.id);
      }}
      onDragEnd={onDragEnd}
      onClick={() => onOpen(deal.id)}
      onKeyDown={(event) => {
        if (event.key === 'Enter') onOpen(deal.id);
      }}
    >
      <strong>{deal.title}</strong>
      <small className="crm-muted">{companyName}</small>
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
});
