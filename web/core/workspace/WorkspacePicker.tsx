import { useEffect, useId, useRef } from 'react';
import { useTranslation } from 'react-i18next';
import type { Workspace } from './Workspace';

interface WorkspacePickerProps {
  workspaces: readonly Workspace[];
  onSelect: (id: string) => void;
}

/** Stands in front of the page until a workspace is chosen; there is no other way out. */
export function WorkspacePicker({ workspaces, onSelect }: WorkspacePickerProps) {
  const { t, i18n } = useTranslation();
  const cardRef = useRef<HTMLDivElement>(null);
  const id = useId();
  useEffect(() => cardRef.current?.focus(), []);
  const roleLabel = (role: string) => (i18n.exists(`roles.${role}`) ? t(`roles.${role}`) : role);
  return (
    <div
      data-testid="workspace-selection-overlay"
      className="qmh-overlay fixed inset-0 z-50 flex items-center justify-center bg-slate-950/50 p-4 backdrop-blur-sm"
    >
      <div
        ref={cardRef}
        role="dialog"
        aria-modal="true"
        aria-labelledby={`${id}-title`}
        aria-describedby={`${id}-text`}
        tabIndex={-1}
        className="qmh-dialog w-full max-w-md overflow-y-auto rounded-2xl bg-white p-6 text-workspace-navy shadow-2xl outline-none dark:bg-workspace-navy-soft dark:text-slate-100"
      >
        <h2 id={`${id}-title`} className="text-xl font-semibold">
          {t('workspaceSelection.title')}
        </h2>
        <p id={`${id}-text`} className="mt-2 text-sm text-slate-500 dark:text-slate-400">
          {t('workspaceSelection.description')}
        </p>
        <ul aria-label={t('workspaceSelection.listLabel')} className="mt-5 flex flex-col gap-2">
          {workspaces.map((workspace) => (
            <li key={workspace.id}>
              <button
                type="button"
                onClick={() => onSelect(workspace.id)}
                className="flex w-full items-center gap-3 rounded-xl border border-slate-200 px-4 py-3 text-left transition hover:border-accent-teal hover:bg-accent-teal/5 focus:outline-none focus-visible:ring-2 focus-visible:ring-accent-teal dark:border-slate-600 dark:hover:bg-white/5"
              >
                <span className="min-w-0 flex-1">
                  <span className="block truncate font-semibold">{workspace.name}</span>
                  <span className="block truncate text-xs text-slate-500 dark:text-slate-400">{workspace.slug}</span>
                </span>
                <span className="shrink-0 text-xs font-semibold tracking-wide text-accent-teal uppercase">{roleLabel(workspace.role)}</span>
              </button>
            </li>
          ))}
        </ul>
      </div>
    </div>
  );
}
