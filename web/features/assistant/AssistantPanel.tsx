import { Boxes, ChartColumn, MessageSquarePlus, Send, Sparkles, TriangleAlert, Truck, X } from 'lucide-react';
import { useEffect, useRef, useState, type KeyboardEvent } from 'react';
import { useT } from '../../core/i18n/useT';
import { useOverlayLayer } from '../../core/section/useOverlayLayer';
import { useApiSession } from '../../core/session/ApiSessionContext';
import { useStore } from '../../core/session/useStore';
import type { OnNavigate } from '../../core/suite/SectionIntent';
import { AssistantMessageView } from './AssistantMessageView';
import { TOPIC_PROMPT_KEYS, type AssistantTopic } from './AssistantReply';
import { useAssistantChat } from './useAssistantChat';
import { useAssistantLocalReply } from './useAssistantLocalReply';
import '../../styles/assistant.css';

const MAX_MESSAGE_CHARS = 500;

const STARTERS: ReadonlyArray<{ topic: AssistantTopic; key: string; icon: typeof Boxes }> = [
  { topic: 'stock', key: 'stock', icon: Boxes },
  { topic: 'low-stock', key: 'lowStock', icon: TriangleAlert },
  { topic: 'sales', key: 'sales', icon: ChartColumn },
  { topic: 'transit', key: 'transit', icon: Truck },
];

/** The assistant beside every section: a launcher at the lower right and the chat it opens. */
export function AssistantPanel({ onNavigate, storeName }: { onNavigate?: OnNavigate; storeName: string }) {
  const { t } = useT('shell');
  const session = useApiSession();
  const { currentStore } = useStore();
  const localReply = useAssistantLocalReply(storeName);
  const chat = useAssistantChat({ ai: session?.ai ?? null, storeId: currentStore.id, localReply });
  const [open, setOpen] = useState(false);
  const [draft, setDraft] = useState('');
  const launcher = useRef<HTMLButtonElement>(null);
  const input = useRef<HTMLTextAreaElement>(null);
  const end = useRef<HTMLDivElement>(null);
  const wasOpen = useRef(false);

  useEffect(() => {
    if (open) input.current?.focus();
    else if (wasOpen.current) launcher.current?.focus();
    wasOpen.current = open;
  }, [open]);

  // Wherever the focus is, Escape closes the panel, unless a drawer or dialog was opened above it.
  useOverlayLayer(open, () => setOpen(false), { anywhere: true });

  useEffect(() => {
    end.current?.scrollIntoView?.({ block: 'end' });
  }, [chat.messages, chat.thinking]);

  const askTopic = (topic: AssistantTopic) => void chat.ask(t(`assistant.prompts.${TOPIC_PROMPT_KEYS[topic]}`), topic);
  const send = () => {
    if (!draft.trim() || chat.thinking) return;
    void chat.ask(draft);
    setDraft('');
  };
  const onKeyDown = (event: KeyboardEvent<HTMLTextAreaElement>) => {
    if (event.key !== 'Enter' || event.shiftKey) return;
    event.preventDefault();
    send();
  };
  const navigate = onNavigate
    ? (section: Parameters<OnNavigate>[0], intent: Parameters<OnNavigate>[1]) => {
        onNavigate(section, intent);
        setOpen(false);
      }
    : undefined;

  return (
    <div className={`assistant-root${open ? ' is-open' : ''}`}>
      {open && (
        <section className="assistant-panel" role="dialog" aria-label={t('assistant.name')}>
          <header className="assistant-head">
            <span className="assistant-mark" aria-hidden="true">
              <Sparkles size={16} />
            </span>
            <div className="assistant-title">
              <strong>{t('assistant.name')}</strong>
              <small>{t('assistant.liveFigures', { store: storeName })}</small>
            </div>
            {chat.messages.length > 0 && (
              <button
                type="button"
                className="assistant-icon-button"
                aria-label={t('assistant.newConversation')}
                title={t('assistant.newConversation')}
                onClick={() => {
                  chat.reset();
                  input.current?.focus();
                }}
              >
                <MessageSquarePlus size={16} aria-hidden="true" />
              </button>
            )}
            <button type="button" className="assistant-icon-button" aria-label={t('assistant.closePanel')} onClick={() => setOpen(false)}>
              <X size={16} aria-hidden="true" />
            </button>
          </header>
          <div className="assistant-messages" aria-live="polite">
            {chat.messages.length === 0 ? (
              <div className="assistant-welcome">
                <strong>{t('assistant.welcomeTitle')}</strong>
                <p>{t('assistant.welcomeText', { store: storeName })}</p>
                <div className="assistant-starters">
                  {STARTERS.map(({ topic, key, icon: Icon }) => (
                    <button key={topic} type="button" className="assistant-starter" disabled={chat.thinking} onClick={() => askTopic(topic)}>
                      <Icon size={15} aria-hidden="true" />
                      {t(`assistant.starters.${key}`)}
                    </button>
                  ))}
                </div>
              </div>
            ) : (
              chat.messages.map((message) => (
                <AssistantMessageView key={message.id} message={message} thinking={chat.thinking} onNavigate={navigate} onAsk={askTopic} onRetry={() => void chat.retryLast()} />
              ))
            )}
            {chat.thinking && (
              <div className="assistant-typing" role="status" aria-label={t('assistant.thinking')}>
                <span />
                <span />
                <span />
              </div>
            )}
            <div ref={end} />
          </div>
          <div className="assistant-input">
            <textarea
              ref={input}
              rows={1}
              maxLength={MAX_MESSAGE_CHARS}
              aria-label={t('assistant.message')}
              placeholder={t('assistant.placeholder')}
              value={draft}
              onChange={(event) => setDraft(event.target.value)}
              onKeyDown={onKeyDown}
            />
            <button type="button" className="assistant-send" aria-label={t('assistant.send')} disabled={!draft.trim() || chat.thinking} onClick={send}>
              <Send size={16} aria-hidden="true" />
            </button>
          </div>
          <small className="assistant-footnote">{t('assistant.footnote')}</small>
        </section>
      )}
      <button
        ref={launcher}
        type="button"
        className="assistant-launcher"
        aria-label={open ? t('assistant.close') : t('assistant.open')}
        aria-expanded={open}
        title={t('assistant.name')}
        onClick={() => setOpen((shown) => !shown)}
      >
        {open ? <X size={20} aria-hidden="true" /> : <Sparkles size={20} aria-hidden="true" />}
      </button>
    </div>
  );
}
