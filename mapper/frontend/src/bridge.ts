// The page's side of the bridge to the mapper's back end: command calls, window operations and events.

export type ResizeDirection =
  | "North"
  | "South"
  | "East"
  | "West"
  | "NorthEast"
  | "NorthWest"
  | "SouthEast"
  | "SouthWest";

export type EventHandler = (payload: unknown) => void;
type CallKind = "invoke" | "window";

export interface Bridge {
  invoke<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T>;
  safeInvoke<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T | null>;
  listen(event: string, handler: EventHandler): () => void;
  windowCall<T = unknown>(command: string, args?: Record<string, unknown>): Promise<T>;
  reply(id: number, ok: boolean, value: unknown): void;
  emit(name: string, payload: unknown): void;
}

interface Pending {
  resolve: (value: unknown) => void;
  reject: (reason: unknown) => void;
}

// `post` hands one message to the back end; it throws when there is no back end to hand it to.
export function createBridge(post: (message: string) => void): Bridge {
  const pending = new Map<number, Pending>();
  const listeners = new Map<string, Set<EventHandler>>();
  let nextId = 1;

  function call<T>(kind: CallKind, command: string, args: Record<string, unknown>): Promise<T> {
    const id = nextId++;
    return new Promise<T>((resolve, reject) => {
      pending.set(id, { resolve: resolve as (value: unknown) => void, reject });
      try {
        post(JSON.stringify({ id, kind, command, args }));
      } catch (error) {
        pending.delete(id);
        reject(error);
      }
    });
  }

  return {
    invoke: (command, args = {}) => call("invoke", command, args),
    async safeInvoke(command, args = {}) {
      try {
        return await call("invoke", command, args);
      } catch {
        return null;
      }
    },
    windowCall: (command, args = {}) => call("window", command, args),
    listen(event, handler) {
      let set = listeners.get(event);
      if (!set) listeners.set(event, (set = new Set()));
      set.add(handler);
      return () => set.delete(handler);
    },
    reply(id, ok, value) {
      const call = pending.get(id);
      if (!call) return;
      pending.delete(id);
      if (ok) call.resolve(value);
      else call.reject(new Error(typeof value === "string" ? value : "command failed"));
    },
    emit(name, payload) {
      for (const handler of [...(listeners.get(name) ?? [])]) {
        try {
          handler(payload);
        } catch (error) {
          console.error(error);
        }
      }
    },
  };
}

interface BrvHost {
  webkit?: { messageHandlers?: { brv?: { postMessage(message: string): unknown } } };
  __brv?: { reply: Bridge["reply"]; emit: Bridge["emit"] };
}

// An answer given as the message's own reply, `{id, ok, value}` as JSON text; the mapper's back end calls
// `__brv.reply` instead, and its messages' own replies are empty.
export function deliverReply(bridge: Pick<Bridge, "reply">, answer: unknown): void {
  if (typeof answer !== "string") return;
  let parsed: unknown;
  try {
    parsed = JSON.parse(answer);
  } catch {
    return;
  }
  if (typeof parsed !== "object" || parsed === null) return;
  const { id, ok, value } = parsed as { id?: unknown; ok?: unknown; value?: unknown };
  if (typeof id === "number" && typeof ok === "boolean") bridge.reply(id, ok, value);
}

function postToHost(message: string): void {
  const handler = (globalThis as BrvHost).webkit?.messageHandlers?.brv;
  if (!handler) throw new Error("no mapper back end");
  const answer = handler.postMessage(message);
  if (answer instanceof Promise) answer.then((text) => deliverReply(bridge, text), () => undefined);
}

export const bridge = createBridge(postToHost);
(globalThis as BrvHost).__brv = { reply: bridge.reply, emit: bridge.emit };

export const invoke = bridge.invoke;
export const safeInvoke = bridge.safeInvoke;
export const listen = bridge.listen;

// Window operations never reject: a window that cannot be moved or closed simply stays as it is.
function quietly(command: string, args?: Record<string, unknown>): Promise<void> {
  return bridge.windowCall(command, args).then(
    () => undefined,
    () => undefined,
  );
}

export const appWindow = {
  minimize: () => quietly("minimize"),
  toggleMaximize: () => quietly("toggle_maximize"),
  close: () => quietly("close"),
  startDragging: () => quietly("start_dragging"),
  startResizeDragging: (direction: ResizeDirection) => quietly("start_resize_dragging", { direction }),
  async isMaximized(): Promise<boolean> {
    try {
      return (await bridge.windowCall<unknown>("is_maximized")) === true;
    } catch {
      return false;
    }
  },
};
