import { LogOut, Menu, X } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { Link } from 'react-router-dom';
import '../../styles/documents/printStyles.css';
import { CLASSIC_NAV_ITEMS } from './classicNavItems';
import { ClassicUpdateControl } from './ClassicUpdateControl';

interface ClassicLayoutProps {
  children: ReactNode;
  currentPath?: string;
  onLogout: () => void;
  auditAuthorized?: boolean;
}

/** The frame of the older pages: a dark sidebar (a drawer on narrow windows); the launcher fills the window instead. */
export function ClassicLayout({ children, currentPath = '', onLogout, auditAuthorized = false }: ClassicLayoutProps) {
  const [sidebarOpen, setSidebarOpen] = useState(false);
  const dashboard = currentPath === '/dashboard';
  const items = CLASSIC_NAV_ITEMS.filter((item) => !item.auditOnly || auditAuthorized);

  return (
    <div className="classic-page min-h-screen lg:flex">
      {sidebarOpen && !dashboard && (
        <div data-testid="sidebar-backdrop" className="fixed inset-0 z-40 bg-primary-darkest/60 lg:hidden" onClick={() => setSidebarOpen(false)} />
      )}
      {!dashboard && (
        <div className="classic-sidebar-column">
          <aside
            className={`classic-sidebar fixed inset-y-0 left-0 z-50 flex w-64 flex-col bg-primary-darkest text-white transition-transform duration-300 lg:translate-x-0 ${
              sidebarOpen ? 'translate-x-0' : '-translate-x-full'
            }`}
          >
            <div className="flex items-center justify-between px-5 py-5">
              <Link to="/dashboard" className="flex items-center gap-3">
                <span className="flex size-10 items-center justify-center rounded-lg bg-accent-teal text-sm font-bold">QMH</span>
                <span className="flex flex-col leading-tight">
                  <span className="font-bold">Quillmarsh</span>
                  <span className="text-xs text-white/60">Workspace</span>
                </span>
              </Link>
              <button type="button" aria-label="Close sidebar" className="rounded-md p-1 text-white/70 hover:text-white lg:hidden" onClick={() => setSidebarOpen(false)}>
                <X size={20} aria-hidden="true" />
              </button>
            </div>
            <nav className="flex-1 overflow-y-auto px-3 py-2">
              <ul className="flex flex-col gap-1">
                {items.map(({ label, route, icon: Icon }) => {
                  const active = route === currentPath;
                  return (
                    <li key={route}>
                      <Link
                        to={route}
                        aria-current={active ? 'page' : undefined}
                        className={`flex items-center gap-3 rounded-lg px-3 py-2.5 text-sm font-medium transition ${
                          active ? 'bg-accent-teal text-white' : 'text-white/70 hover:bg-white/10 hover:text-white'
                        }`}
                      >
                        <Icon size={20} aria-hidden="true" />
                        {label}
                      </Link>
                    </li>
                  );
                })}
              </ul>
            </nav>
            <ClassicUpdateControl />
            <div className="border-t border-white/10 p-3">
              <button
                type="button"
                onClick={onLogout}
                className="flex w-full items-center gap-3 rounded-lg px-3 py-2.5 text-sm font-medium text-white/70 transition hover:bg-error-light/10 hover:text-error-light"
              >
                <LogOut size={20} aria-hidden="true" />
                Logout
              </button>
            </div>
          </aside>
        </div>
      )}
      <div className={dashboard ? undefined : 'classic-content min-w-0 flex-1'}>
        {!dashboard && (
          <div className="sticky top-0 z-30 flex items-center border-b border-slate-200 bg-white px-4 py-3 lg:hidden">
            <button type="button" aria-label="Open sidebar" className="rounded-md p-1 text-primary-darkest" onClick={() => setSidebarOpen(true)}>
              <Menu size={22} aria-hidden="true" />
            </button>
          </div>
        )}
        <main className={dashboard ? undefined : 'p-4 sm:p-6 lg:p-8'}>{children}</main>
      </div>
    </div>
  );
}
