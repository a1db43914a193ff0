import { Building2, CalendarDays, CircleDollarSign, Percent, StickyNote, User, UserRound } from 'lucide-react';
import { useId } from 'react';
import type { CrmNav } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { crmMoney } from '../format/crmMoney';
import { crmShortDate, dayText } from '../format/crmDates';
import { isOpenStage, probabilityText, STAGE_PROBABILITY } from '../model/crmVocabulary';
import { CrmDetailItem, CrmModal, CrmModalHeader } from '../overlay/CrmModal';
import { CrmOwnerChip } from '../view/CrmAvatar';
import { DealStageBadge } from '../view/StageBadges';
import { ActivityTimeline } from './ActivityTimeline';
import { DealStageTrack } from './DealStageTrack';

interface DealDetailProps {
  dealId: string;
  nav: CrmNav;
  onClose: () => void;
}

export function DealDetail({ dealId, nav, onClose }: DealDetailProps) {
  const crm = useCrm();
  const titleId = useId();
  const deal = crm.deal(dealId);
  if (!deal) return null;
  const company = crm.company(deal.companyId);
  const contact = crm.contact(deal.contactId);
  // The stage alone changes: the close date, the value and the rest stay as they are.
  const setStage = (stage: typeof deal.stage) => crm.updateDeal(deal.id, { stage });

  return (
    <CrmModal titleId={titleId} onClose={onClose} wide>
      <CrmModalHeader titleId={titleId} eyebrow={`Deal · ${deal.id}`} title={deal.title} onClose={onClose} extra={<DealStageBadge stage={deal.stage} />} />
      <div className="crm-modal-body">
        <DealStageTrack deal={deal} onStage={setStage} />
        <div className="crm-detail-grid">
          <CrmDetailItem icon={CircleDollarSign} label="Value" value={crmMoney(deal.value)} />
          <CrmDetailItem
            icon={Percent}
            label="Weighted value"
            value={`${crmMoney(deal.value * STAGE_PROBABILITY[deal.stage])} · ${probabilityText(deal.stage)}`}
          />
          <CrmDetailItem icon={CalendarDays} label="Expected close" value={`${crmShortDate(deal.expectedClose)} · ${dayText(deal.expectedClose)}`} />
          <CrmDetailItem icon={User} label="Owner" value={<CrmOwnerChip owner={crm.owner(deal.ownerId)} />} />
          <CrmDetailItem
            icon={Building2}
            label="Company"
            value={company ? <button type="button" className="crm-link-button" onClick={() => nav.openCompany(company.id)}>{company.name}</button> : '—'}
          />
          <CrmDetailItem
            icon={UserRound}
            label="Primary contact"
            value={contact ? <button type="button" className="crm-link-button" onClick={() => nav.openContact(contact.id)}>{contact.name}</button> : '—'}
          />
          {deal.notes && <CrmDetailItem icon={StickyNote} label="Notes" value={deal.notes} wide />}
        </div>
        <section className="crm-detail-section" aria-label="Activity">
          <div className="crm-detail-section-head">
            <h3>Activity</h3>
            <button type="button" className="crm-button" onClick={() => nav.create('activity', { dealId: deal.id, contactId: deal.contactId })}>
              Log activity
            </button>
          </div>
          <ActivityTimeline activities={crm.activities.filter((activity) => activity.dealId === deal.id)} nav={nav} />
        </section>
      </div>
      <footer className="crm-modal-footer">
        {isOpenStage(deal.stage) ? (
          <>
            <button type="button" className="crm-button is-danger" onClick={() => setStage('Lost')}>
              Mark lost
            </button>
            <button type="button" className="crm-button is-primary" onClick={() => setStage('Won')}>
              Mark won
            </button>
          </>
        ) : (
          <button type="button" className="crm-button" onClick={() => setStage('Negotiation')}>
            Reopen deal
          </button>
        )}
      </footer>
    </CrmModal>
  );
}
