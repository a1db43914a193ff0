import { ArrowRight, MailPlus, UserPlus, Users, type LucideIcon } from 'lucide-react';
import { useTranslation } from 'react-i18next';
import { Link } from 'react-router-dom';
import { useActiveWorkspace } from '../../../core/account/useActiveWorkspace';
import { useWorkspace } from '../../../core/workspace/useWorkspace';
import { useMembersRoster } from '../members/useMembersRoster';
import { AdminPanel } from '../shell/AdminPanel';
import { AdminErrorState, AdminLoadingState } from '../shell/AdminStates';
import { initialsOf } from '../shell/initialsOf';
import { TEAM_PREVIEW_LIMIT, teamPeople, type TeamPerson } from './teamPeople';

function Figure({ icon: Icon, label, value, note }: { icon: LucideIcon; label: string; value: number; note: string }) {
  return (
    <div className="adm-card adm-metric">
      <span className="adm-metric-icon" aria-hidden="true">
        <Icon size={20} />
      </span>
      <span className="adm-metric-label">{label}</span>
      <strong className="adm-metric-value">{value}</strong>
      <span className="adm-metric-note">{note}</span>
    </div>
  );
}

function PersonRow({ person }: { person: TeamPerson }) {
  const { t } = useTranslation();
  return (
    <li className="adm-person">
      <span className={`adm-avatar ${person.pending ? 'adm-avatar--pending' : 'adm-avatar--soft'}`} aria-hidden="true">
        {initialsOf(person.name)}
      </span>
      <span className="adm-person-copy">
        <strong>{person.name}</strong>
        {person.detail && <small>{person.detail}</small>}
      </span>
      {person.pending ? (
        <span className="adm-badge adm-badge--amber">{t('admin.members.status.pending')}</span>
      ) : (
        <span className="adm-badge">{t(`admin.roles.${person.role}`)}</span>
      )}
    </li>
  );
}

export function AdminOverviewPage() {
  const { t } = useTranslation();
  const { needsSelection } = useWorkspace();
  const workspace = useActiveWorkspace();
  const roster = useMembersRoster();
  const people = roster.data ? teamPeople(roster.data) : [];
  const preview = people.slice(0, TEAM_PREVIEW_LIMIT);
  const hidden = people.length - preview.length;
  const owners = roster.data?.members.filter((member) => member.role === 'owner').length ?? 0;

  return (
    <section className="adm-page" aria-labelledby="adm-overview-title">
      <header className="adm-page-heading">
        <div>
          <p className="adm-eyebrow">{t('admin.overview.eyebrow')}</p>
          <h1 id="adm-overview-title">{workspace?.name || t('admin.overview.title')}</h1>
          <p className="adm-subtitle">{t('admin.overview.subtitle')}</p>
        </div>
        {!needsSelection && (
          <Link to="/admin/members" className="adm-button adm-button--primary">
            <UserPlus size={16} aria-hidden="true" />
            {t('admin.overview.actions.invite')}
          </Link>
        )}
      </header>
      {needsSelection ? (
        <p className="adm-empty" role="status">
          {t('admin.selectWorkspace')}
        </p>
      ) : roster.loading ? (
        <AdminLoadingState message={t('admin.overview.loading')} />
      ) : roster.error ? (
        <AdminErrorState message={t('admin.overview.loadError')} retryLabel={t('admin.async.retry')} onRetry={() => void roster.refetch()} />
      ) : (
        roster.data && (
          <>
            <div className="adm-metrics">
              <Figure icon={Users} label={t('admin.overview.metrics.members')} value={roster.data.members.length} note={t('admin.overview.metrics.owners', { count: owners })} />
              <Figure
                icon={MailPlus}
                label={t('admin.overview.metrics.pending')}
                value={roster.data.pendingInvitations.length}
                note={t('admin.overview.metrics.pendingNote')}
              />
            </div>
            <AdminPanel title={t('admin.overview.team.title')} aside={<span className="adm-count">{people.length}</span>}>
              {people.length === 0 ? (
                <p className="adm-empty">{t('admin.members.empty')}</p>
              ) : (
                <ul className="adm-people" aria-label={t('admin.overview.team.title')}>
                  {preview.map((person) => (
                    <PersonRow key={person.key} person={person} />
                  ))}
                </ul>
              )}
              <Link to="/admin/members" className="adm-panel-foot">
                {hidden > 0 ? t('admin.overview.team.viewAll', { count: people.length }) : t('admin.overview.team.manage')}
                <ArrowRight size={16} aria-hidden="true" />
              </Link>
            </AdminPanel>
          </>
        )
      )}
    </section>
  );
}
