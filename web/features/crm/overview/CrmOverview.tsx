import { Building2, CalendarCheck, CircleDollarSign, Target, TrendingUp, UserPlus } from 'lucide-react';
import type { CrmNav, CrmSection } from '../app/CrmNav';
import { useCrm } from '../data/useCrm';
import { crmMoney, crmMoneyCompact } from '../format/crmMoney';
import { CURRENT_OWNER_ID } from '../model/demoOwners';
import { CrmKpiCard } from '../view/CrmKpiCard';
import { CrmPageHeading } from '../view/CrmPageHeading';
import { CrmPanel } from '../view/CrmPanel';
import { DealStageBadge } from '../view/StageBadges';
import { ClosingSoonTable } from './ClosingSoonTable';
import { greeting, overviewFigures, stageBarPercent } from './overviewFigures';
import { TeamLeaderboard } from './TeamLeaderboard';
import { TodaysAgenda } from './TodaysAgenda';

interface CrmOverviewProps {
  nav: CrmNav;
  onSection: (section: CrmSection) => void;
}

const linkButton = (label: string, onClick: () => void) => (
  <button type="button" className="crm-link-button" onClick={onClick}>
    {label}
  </button>
);

export function CrmOverview({ nav, onSection }: CrmOverviewProps) {
  const crm = useCrm();
  const figures = overviewFigures(crm.deals, crm.activities, crm.owners);
  const firstName = crm.owner(CURRENT_OWNER_ID).name.split(' ')[0];

  return (
    <div className="crm-page">
      <CrmPageHeading
        eyebrow="CRM Overview"
        title={`${greeting()}, ${firstName}`}
        description="Here is where your pipeline and follow-ups stand today."
        actions={
          <>
            <button type="button" className="crm-button" onClick={() => nav.create('activity')}>
              Log activity
            </button>
            <button type="button" className="crm-button is-primary" onClick={() => nav.create('deal')}>
              New deal
            </button>
          </>
        }
      />
      <div className="crm-kpi-row">
        <CrmKpiCard icon={CircleDollarSign} tone="green" label="Open pipeline" value={crmMoney(figures.openValue)} foot={`${figures.openCount} active deals`} />
        <CrmKpiCard icon={TrendingUp} tone="blue" label="Weighted forecast" value={crmMoney(figures.forecast)} foot="Based on stage probability" />
        <CrmKpiCard
          icon={Target}
          tone="violet"
          label="Won this month"
          value={crmMoney(figures.wonThisMonthValue)}
          foot={`${figures.wonThisMonthCount} deals · ${figures.winRate}% win rate`}
        />
        <CrmKpiCard
          icon={CalendarCheck}
          tone="amber"
          label="Follow-ups due"
          value={String(figures.followUps.length)}
          foot={figures.followUps.length > 0 ? 'Overdue or due today' : 'All caught up'}
          alert={figures.overdueFollowUps > 0}
        />
      </div>
      <div className="crm-overview-columns">
        <div className="crm-overview-main">
          <CrmPanel title="Pipeline by stage" action={linkButton('Open board', () => onSection('pipeline'))}>
            <ul className="crm-stage-bars">
              {figures.stageRows.map((row) => (
                <li key={row.stage} className={`crm-stage-bar-row crm-bar-${row.stage.toLowerCase()}`}>
                  <span className="crm-stage-bar-label">
                    <DealStageBadge stage={row.stage} />
                    <small>{row.count} deals</small>
                  </span>
                  <span className="crm-stage-bar-track">
                    <span style={{ width: `${stageBarPercent(row.value, figures.barScale)}%` }} />
                  </span>
                  <strong>{crmMoneyCompact(row.value)}</strong>
                </li>
              ))}
            </ul>
          </CrmPanel>
          <CrmPanel title="Deals closing in the next 30 days" action={linkButton('View all', () => onSection('pipeline'))}>
            <ClosingSoonTable deals={figures.closingSoon} nav={nav} />
          </CrmPanel>
        </div>
        <div className="crm-overview-side">
          <CrmPanel title="Today's agenda" action={linkButton('All activities', () => onSection('activities'))}>
            <TodaysAgenda followUps={figures.followUps} nav={nav} />
          </CrmPanel>
          <CrmPanel title="Team leaderboard · this month">
            <TeamLeaderboard rows={figures.leaderboard} />
          </CrmPanel>
          <CrmPanel title="Quick actions">
            <div className="crm-quick-actions">
              <button type="button" className="crm-record-row" onClick={() => nav.create('contact')}>
                <UserPlus size={18} aria-hidden="true" />
                <span className="crm-record-text">
                  <strong>Add a lead</strong>
                  <small>Capture a new contact</small>
                </span>
              </button>
              <button type="button" className="crm-record-row" onClick={() => onSection('companies')}>
                <Building2 size={18} aria-hidden="true" />
                <span className="crm-record-text">
                  <strong>Review accounts</strong>
                  <small>Companies and open value</small>
                </span>
              </button>
            </div>
          </CrmPanel>
        </div>
      </div>
    </div>
  );
}
